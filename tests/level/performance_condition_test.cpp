#include <gtest/gtest.h>

#include "engine/audio/sound_source.h"
#include "engine/scene/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_manager.h"
#include "level/battle_event.h"
#include "level/camera/third_person_camera.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/model_click.h"
#include "level/game_world.h"
#include "level/performance/simple_director.h"
#include "level/performance_stage.h"
#include "minigames/dig/ui_dig_game.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/log_watch.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr int kClam = 1001;
constexpr int kSweetPotato = 1002;
constexpr int kWithOneBranch = 1003;

/// The branches move the object up after a win and down after a loss, so that the test sees which one played.
constexpr std::string_view kTwoBranches = R"(
    <step type="Condition">
      <step type="MoveBy" object="true" pos="0 1 0" time="0.1"/>
      <step type="MoveBy" object="true" pos="0 -1 0" time="0.1"/>
    </step>)";

TEST(PerformanceCondition, RecordsTheOutcomePlaysItsBranchAndLeavesTheObjectWhenTheGameIsLeft) {
    enum class Outcome { Won, Lost, Left };
    const struct {
        int object;
        Outcome outcome;
        float height;
        bool pickedUp;
        BattleResult reported;
    } cases[] = {
        {kSweetPotato, Outcome::Won, 1, true, BattleResult::Success},
        {kSweetPotato, Outcome::Lost, -1, true, BattleResult::Failed},
        {kSweetPotato, Outcome::Left, 0, false, BattleResult::None},
        // Without a game of its own, nothing opens and the node just waits for an outcome.
        {kClam, Outcome::Won, 1, true, BattleResult::Success},
        {kWithOneBranch, Outcome::Lost, 0, true, BattleResult::Failed},
    };
    PerformanceStage stage("1001,1\n1002,4\n1003,4");
    stage.Perform(kClam, kTwoBranches);
    stage.Perform(kSweetPotato, kTwoBranches);
    stage.Perform(kWithOneBranch, R"(
        <step type="Condition"><step type="MoveBy" object="true" pos="0 1 0" time="0.1"/></step>)");
    GameWorld& world = stage.World();
    world.MusicName = "ShellBeach";
    const Ref<SoundSource> music = AudioManager::Instance()->GetAudioSource(EAudioLayer::Music);
    const auto playing = [&] { return music->Clip() ? std::string(music->Clip()->Name()) : std::string(); };
    const SimpleDirector& director = *world.director;
    const ThirdPersonCamera& camera = *world.followCamera;
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.object << " " << static_cast<int>(test.outcome));
        const Ref<EntityPickupObject> object = stage.Place(test.object);
        // A tap that starts a pick-up takes the object's taps away.
        object->modelClick = object->Avatar()->GameObj()->Add<ModelClick>();
        object->modelClick->SetEnabled(false);
        const Heard<BattleEvent::Action2BattlePickupOver> pickups;
        world.BattleResult = BattleResult::None;
        AudioManager::Instance()->PlayMusic("Audio/Music/bgm_town", true, false);
        StepUntil([&] { return playing() == "bgm_town"; });
        stage.Tap(object);
        EXPECT_EQ(TakeWarnings("ActionCondition Count Isnot 2"), test.object == kWithOneBranch ? 1 : 0);
        const bool hasGame = test.object != kClam;
        stage.Seconds(1.2f);
        EXPECT_EQ(camera.IsLookAt(), hasGame);
        EXPECT_EQ(bool(UITools::GetWindow<UIDigGame>()), hasGame);
        // The game's window closes itself as it sends the outcome.
        UITools::CloseWindow<UIDigGame>();

        if (test.outcome == Outcome::Left) {
            SendMessage(BattleEvent::ActionExitEvent{});
        } else {
            SendMessage(BattleEvent::ActionBossEvent{.IsSuccess = test.outcome == Outcome::Won});
            EXPECT_EQ(world.BattleResult, test.outcome == Outcome::Won ? BattleResult::Success : BattleResult::Failed);
        }
        stage.Seconds(0.3f);
        EXPECT_NEAR(object->Root()->Position().y, test.height, 1e-4f);
        EXPECT_EQ(director.IsPerforming(), hasGame);
        stage.Seconds(1);
        EXPECT_FALSE(camera.IsLookAt());
        EXPECT_FALSE(director.IsPerforming());
        ASSERT_EQ(pickups.Count(), test.pickedUp ? 1 : 0);
        EXPECT_EQ(test.pickedUp ? pickups.Last().BattleResult : world.BattleResult, test.reported);
        EXPECT_EQ(object->modelClick->IsEnabled(), test.outcome == Outcome::Left);
        // The level's own music comes back after the game, whatever its outcome.
        EXPECT_EQ(playing(), "ShellBeach");

        // A second outcome that nobody waits for any more changes nothing.
        SendMessage(BattleEvent::ActionBossEvent{.IsSuccess = true});
        stage.Frames(3);
        EXPECT_EQ(pickups.Count(), test.pickedUp ? 1 : 0);
        // This stage has no window root, so the dig game's window cannot come up.
        EXPECT_EQ(TakeErrors("UIDigGame"), hasGame ? 1 : 0);
    }
}

}  // namespace
}  // namespace tide

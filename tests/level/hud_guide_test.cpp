/*
 * Plays the guided opening with simulated taps and drags and checks the steps in the order a new
 * player meets them. FollowGuideStep and AwaitGuideStep hand back a step's id, so each comparison
 * also proves that no step was skipped or repeated. The first two tests share one helper that goes
 * from a fresh save to home; the third starts from a save at level 1002 with that level's guide
 * switched back on. Pick-ups are counted by listeners, which let a test wait for a find before it
 * expects the next step.
 */
#include <gtest/gtest.h>

#include "data/config/level_tables.h"
#include "data/levels/data_level.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/render/camera.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "level/hud/ui_main.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/heard.h"
#include "support/tables.h"
#include "support/target.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_sequence.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

// The guides of the first two levels, on their real rows, as a new player meets them.

bool IsGuiding(NewbieGuideType type) {
    return NewbieGuideManager::Instance()->IsDoingMyGuide(type);
}

/// From a fresh save: follows the first level's guide through its two finds, the bag's drags and the pack, home.
void PlayTheFirstLevelByItsGuide(Player& player) {
    StartGame(player);
    AwaitProcedure(player, Procedure::kTown);
    // Counts pick-ups from its own creation on, so it has to stand before the first tap.
    const Heard<BattleEvent::Action2BattlePickupOver> pickUps;

    EXPECT_EQ(FollowGuideStep(player), 10101);
    player.WaitUntil([&] { return pickUps.Count() == 1; }, "the first pick-up");
    EXPECT_EQ(FollowGuideStep(player), 10102);
    EXPECT_EQ(FollowGuideStep(player), 10103);
    // The count runs on: 2 means both finds, not two more.
    player.WaitUntil([&] { return pickUps.Count() == 2; }, "the second pick-up");
    AwaitProcedure(player, Procedure::kPack);
    EXPECT_TRUE(IsGuiding(NewbieGuideType::FirstLevel));
    // Awaiting a step does not use it up: the loop below reads 10104 again before it drags.
    EXPECT_EQ(AwaitGuideStep(player), 10104) << "The bag takes the guide on";

    // Both drags and the pack, as the bag's steps ask; then home.
    for (const int step : {10104, 10105}) {
        EXPECT_EQ(AwaitGuideStep(player), step);
        // Read only after the step is confirmed, since the hole's place is where the press must
        // land on the card.
        const Vec2 from = GuideHole(player);
        player.Press(from);
        // First 160 straight down, out of the list, then across to the bag. Both passes let go
        // over the same point, x = 0.
        player.MoveTo(from + Vec2(0, -160), 0.2);
        player.MoveTo(Vec2(Camera::Main()->WorldToScreen(Vec3(0, 0.6f, 0))), 0.3);
        player.Wait(0.2);
        player.Release();
        player.Wait(1.5);
    }
    EXPECT_EQ(FollowGuideStep(player), 10106);
    AwaitProcedure(player, Procedure::kMain);
}

TEST(HudGuides, AFreshSaveIsGuidedThroughTheFirstLevelAndItsBagToHome) {
    Player player;
    PlayTheFirstLevelByItsGuide(player);
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::FirstLevel));
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreGroupNum(100801), 2);
    EXPECT_EQ(GetData<DataLevel>()->LevelId, 1002);
    // After the restart the level can only come from the save, so this proves that the progress
    // was written.
    player.Restart();
    StartGame(player);
    EXPECT_EQ(GetData<DataLevel>()->LevelId, 1002);
}

TEST(HudGuides, PlayedOnFromTheFirstLevelTheSecondLevelsHolesLieOverWhatTheyPointAt) {
    Player player;
    PlayTheFirstLevelByItsGuide(player);
    // Made after the first level is over, so its two finds are not in the count: 1 and 3 below are
    // this level's own.
    const Heard<BattleEvent::Action2BattlePickupOver> pickUps;
    EXPECT_EQ(FollowGuideStep(player), 201);
    EXPECT_EQ(FollowGuideStep(player), 202);
    AwaitProcedure(player, Procedure::kTown);

    // Each hole is where the player sees its object, and tapping it there is what moves the guide on.
    const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
    // Compares the hole with the object's model as the camera projects it. A hole at (400, 300)
    // and a model at (430, 340) are 50 apart and pass; 80 or more fails. Call it while the step is
    // awaited, before FollowGuideStep taps the object.
    const auto holeOver = [&](int pool) {
        const Ref<EntityPickupObject> object = world->GetSceneObjByEventPoolID(pool);
        const Vec2 model(Camera::Main()->WorldToScreen(object->Avatar()->GameObj()->Position()));
        const Vec2 hole = GuideHole(player);
        EXPECT_TRUE(Target(hole).IsShown()) << "hole at " << hole.x << ", " << hole.y;
        EXPECT_LT(glm::distance(hole, model), 80) << "hole at " << hole.x << ", " << hole.y;
    };
    EXPECT_EQ(AwaitGuideStep(player), 10301);
    holeOver(10201);
    const RoomPos start = world->currentGridPos;
    EXPECT_EQ(FollowGuideStep(player), 10301);
    // While the grass falls the screen is free, and an eager player taps the arrow up: the guide keeps the room.
    if (player.CanTap("UIMain/BtnUp")) player.Tap("UIMain/BtnUp");
    EXPECT_EQ(AwaitGuideStep(player), 10302);
    EXPECT_EQ(world->currentGridPos, start);
    // The same pool as in step 10301: the grass lies over this find, so both holes belong at one
    // place.
    holeOver(10201);
    EXPECT_EQ(FollowGuideStep(player), 10302);
    player.WaitUntil([&] { return pickUps.Count() == 1; }, "the find under the grass");
    EXPECT_EQ(FollowGuideStep(player), 10303);
    // A new room alone is not enough: the movement must have ended too before the next holes are
    // measured.
    player.WaitUntil([&] { return world->currentGridPos != start && !world->IsMoving; }, "the climb");
    for (const auto& [step, pool] : {std::pair(10304, 10206), std::pair(10305, 10205)}) {
        EXPECT_EQ(AwaitGuideStep(player), step);
        holeOver(pool);
        EXPECT_EQ(FollowGuideStep(player), step);
    }
    player.WaitUntil([&] { return pickUps.Count() == 3; }, "the finds above");
}

TEST(HudGuides, TheSecondLevelsGuideLeadsUpARoomAndTapsWhatIsThere) {
    Player player({.prepareSave = [] {
        SaveAtLevel(1002)();
        // Set after SaveAtLevel, so that the zero stands whatever that save wrote for this guide.
        Preferences::SetInt(NameOf(NewbieGuideType::SecondLevel), 0);
    }});
    AwaitProcedure(player, Procedure::kMain);
    const Heard<BattleEvent::Action2BattlePickupOver> pickUps;
    const Heard<BattleEvent::UI2BattleGridChange> moves;
    // The home's guide leads through the chapter list into the level.
    EXPECT_EQ(FollowGuideStep(player), 201);
    EXPECT_EQ(FollowGuideStep(player), 202);
    AwaitProcedure(player, Procedure::kTown);

    EXPECT_EQ(FollowGuideStep(player), 10301);
    EXPECT_EQ(FollowGuideStep(player), 10302);
    player.WaitUntil([&] { return pickUps.Count() == 1; }, "the find under the grass");
    EXPECT_EQ(FollowGuideStep(player), 10303);
    // An assertion, because Last() below needs an event to read. Exactly one room change also
    // shows that the guided arrow climbed once.
    ASSERT_EQ(moves.Count(), 1);
    EXPECT_EQ(moves.Last().GridY, 1);
    EXPECT_EQ(FollowGuideStep(player), 10304);
    player.WaitUntil([&] { return pickUps.Count() == 2; }, "the first find above");
    EXPECT_EQ(FollowGuideStep(player), 10305);
    player.WaitUntil([&] { return pickUps.Count() == 3; }, "the second find above");
    // Leaves the guide a moment after the last pick-up before it is asked whether it is done.
    player.Wait(1);
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::SecondLevel));
}

}  // namespace
}  // namespace tide

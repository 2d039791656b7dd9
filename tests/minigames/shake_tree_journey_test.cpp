/*
 * Plays the palm tree's shaking through taps on the running game, from the walk into the level to
 * the result window and the HUD's return. Helpers turn world positions into screen points, so a
 * tap has to hit the tree or a falling item where the camera shows it. Event listeners are set up
 * after the room is entered and before the first tap, and their counts are then checked beside the
 * world's power and the windows shown. Two further tests start from a save whose tree guide is
 * still open and let the guide's steps, or taps that ignore them, drive the same shaking.
 */
#include <gmock/gmock.h>

#include "data/config/level_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "level/battle_event.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "minigames/shake_tree/fall_item.h"
#include "minigames/shake_tree/shake_tree.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/heard.h"
#include "support/player.h"
#include "ui/guide/newbie_guide_manager.h"

namespace tide {
namespace {

constexpr int kPalmLevel = 2001;
constexpr int kPalmPool = 20151;
// Taken when a caterpillar is tapped, and also the number shown in the tip, "体力-15".
constexpr int kCaterpillarCost = 15;
// Charged when the start button is tapped, not when the window opens: backing out leaves the power
// as it was.
constexpr int kShakeCost = 40;

// The result holds only for the camera's present place, so points must be measured after the
// camera has come to rest.
Vec2 OnScreen(Vec3 at) {
    return Vec2(Camera::Main()->WorldToScreen(at));
}

/// Level 2001 replayed on a later save, walked up to the room of the coconut palm.
Ref<GameWorld> EnterPalmRoom(Player& player) {
    AwaitHome(player);
    WalkIntoLevel(player, kPalmLevel);
    // The mask has to be gone before BtnUp is tapped, hence the generous limit of 60.
    player.WaitUntil([&] { return !player.IsShown("UIMain/Mask"); }, "the task list to settle", 60);
    player.TapWhenReady("UIMain/BtnUp");
    // Leaves time for the move up to the palm's room. Callers measure the palm's screen point
    // right after this, and a camera still on its way would make that point stale.
    player.Wait(1.5);
    return FsmManager::Instance()->GameWorld();
}

// Looks the palm up by its event pool, so the test holds no coordinates of the room. The point is
// raised 0.3 above the root to land on the tree and not at its foot. The palm must already stand
// in the world.
Vec2 PalmOnScreen(const GameWorld& world) {
    return OnScreen(world.GetSceneObjByEventPoolID(kPalmPool)->Root()->Position() + Vec3(0, 0.3f, 0));
}

/// A falling item of that kind that lies well within the screen, or null.
Ref<FallItem> FallingOnScreen(int kind) {
    // The margins keep the tap off the screen's edges and the areas near its ends. On a screen of
    // 1000 by 2000, an item at (500, 1300) is taken, while one at (500, 1450) is past the 70
    // percent line at 1400 and is passed over.
    const Vec2 screen = Camera::Main()->PixelSize();
    for (const Ref<Node>& top : Scene::AllTopNodes()) {
        for (const Ref<FallItem>& item : top->GetAllInTree<FallItem>()) {
            // The tree's hidden copies are FallItems too, so the kind alone would not do: without
            // the active check a copy that nobody can tap might be returned.
            if (item->Kind() != kind || !item->GetNode().IsActiveInTree()) continue;
            const Vec2 at = OnScreen(item->GetNode().Position());
            if (at.x > 80 && at.x < screen.x - 80 && at.y > 300 && at.y < screen.y * 0.7f) return item;
        }
    }
    return nullptr;
}

// The search runs anew on each try because items move, and the position is read again right at the
// tap, so the tap does not go to where the item was some frames before.
void TapFalling(Player& player, int kind, std::string_view what) {
    Ref<FallItem> item;
    player.WaitUntil([&] { return (item = FallingOnScreen(kind)) != nullptr; }, what);
    player.Tap(OnScreen(item->GetNode().Position()));
}

TEST(ShakeTreeJourney, ShakeCatchFruitAndACaterpillarThenTheTreeIsBare) {
    Player player({.prepareSave = SaveAtLevel(2002)});
    const Ref<GameWorld> world = EnterPalmRoom(player);
    const Heard<BattleEvent::Action2BattleClickFallItem> taps;
    const Heard<BattleEvent::ActionBossEvent> results;
    const Heard<BattleEvent::Action2BattlePickupOver> picks;

    const Vec2 palm = PalmOnScreen(*world);
    player.Tap(palm);
    player.WaitFor("UIShakeTree/StartShakeButton");
    EXPECT_FALSE(player.IsShown("UIMain/BtnExit")) << "the HUD makes way";
    // Read once the window is open and before the start, so the difference is the price of the
    // shaking alone.
    const int power = world->Power;
    // No seed chooses the falls: the hall's market reseeds the game's generator by the whole second whenever it
    // makes a customer, so on the test clock every run sees the same falls, a caterpillar among the fruit.
    player.Tap("UIShakeTree/StartShakeButton");
    player.Step(2);
    EXPECT_EQ(world->Power, power - kShakeCost);

    TapFalling(player, FallItem::kCollect, "a fruit to fall");
    player.Step();
    ASSERT_EQ(taps.Count(), 1);
    EXPECT_EQ(taps.Last().Type, FallItem::kCollect);
    EXPECT_TRUE(player.Sees("+1")) << "the catch tip";
    // Kept now because the caterpillar's tap replaces the last event. The id is looked for among
    // the finds at the end.
    const int caughtId = taps.Last().ItemID;

    // Read afresh, as the start has already taken its 40. From 100, say, the shaking leaves 60 and
    // the sting 45.
    const int beforeSting = world->Power;
    TapFalling(player, FallItem::kPowerLoss, "a caterpillar to fall");
    player.Step();
    EXPECT_EQ(taps.Last().Type, FallItem::kPowerLoss);
    EXPECT_EQ(world->Power, beforeSting - kCaterpillarCost);
    EXPECT_TRUE(player.Sees("体力-" + std::to_string(kCaterpillarCost))) << "the power tip";

    player.WaitFor("UIShakeTreeSuccess/OkButton", 20);
    EXPECT_FALSE(player.IsShown("UIShakeTree/ProgressRoot"));
    EXPECT_TRUE(ShakeTree::IsShakeFinish());
    player.Tap("UIShakeTreeSuccess/OkButton");
    // The finds are checked after the pick-up has ended, since closing the result window is what
    // sets it off.
    player.WaitUntil([&] { return picks.Count() == 1; }, "the tree's pick-up to end");
    ASSERT_EQ(results.Count(), 1);
    // A sting costs power but not the win: the one fruit caught is enough for success.
    EXPECT_TRUE(results.Last().IsSuccess);
    EXPECT_TRUE(std::ranges::any_of(world->GetPickItemInfos(), [&](const PackItemInfo& find) {
        return find.ObjectId == caughtId;
    })) << "the fruit is among the finds";
    player.WaitUntil([&] { return player.IsShown("UIMain/BtnExit"); }, "the HUD to return");

    // The point measured before the shaking is used again, so this also needs the camera to be
    // back where it was.
    player.Tap(palm);
    player.Step(2);
    // The text says there is no fruit left. A bare tree answers with this tip and does not offer
    // the start button again.
    EXPECT_TRUE(player.Sees("已经没有果子了"));
    EXPECT_FALSE(player.IsShown("UIShakeTree/StartShakeButton"));
}

TEST(ShakeTreeJourney, BackBeforeShakingCostsNothingAndTheTreeCanBeShakenLater) {
    Player player({.prepareSave = SaveAtLevel(2002)});
    const Ref<GameWorld> world = EnterPalmRoom(player);
    const Heard<BattleEvent::ActionExitEvent> exits;
    const int power = world->Power;

    player.Tap(PalmOnScreen(*world));
    player.WaitFor("UIShakeTree/Back");
    player.Tap("UIShakeTree/Back");
    player.WaitUntil([&] { return player.IsShown("UIMain/BtnExit"); }, "the HUD to return");
    EXPECT_EQ(exits.Count(), 1);
    EXPECT_EQ(world->Power, power);

    // The palm is measured anew after this pause, when the view has had time to settle again.
    player.Wait(0.5);
    player.Tap(PalmOnScreen(*world));
    player.WaitFor("UIShakeTree/StartShakeButton");
    player.Tap("UIShakeTree/StartShakeButton");
    player.Step(2);
    // Compared with the power from before the first visit, so a charge for either opening of the
    // window would show here.
    EXPECT_EQ(world->Power, power - kShakeCost);
}

/// A save past level 1003 whose every guide but the tree's is done, replaying 1003, where the guide's palm stands.
void EnterTreeGuide(Player& player) {
    StartGame(player);
    WalkIntoLevel(player, 1003);
}

// The order matters: preparing the save marks the guides as done, and only then is the tree's own
// mark put back to 0.
PlayerOptions TreeGuideSave() {
    return {.prepareSave = [] {
        SaveAtLevel(1004)();
        Preferences::SetInt(NameOf(NewbieGuideType::ShakeTree), 0);
    }};
}

// Either window will do, because the guide tests settle that the shaking reaches its end and not
// how much was caught.
void AwaitResult(Player& player) {
    player.WaitUntil(
        [&] { return player.IsShown("UIShakeTreeSuccess/OkButton") || player.IsShown("UIShakeTreeFail/OkButton"); },
        "the result of the shaking", 20);
}

TEST(ShakeTreeJourney, TheTreeGuideShakesTapsTwoDropsShowsTheThirdAndTheTime) {
    Player player(TreeGuideSave());
    EnterTreeGuide(player);
    const Heard<BattleEvent::Action2BattleClickFallItem> taps;
    EXPECT_EQ(FollowGuideStep(player), 10901);
    EXPECT_EQ(FollowGuideStep(player), 10902);
    EXPECT_EQ(FollowGuideStep(player), 10903);
    ASSERT_EQ(taps.Count(), 1) << "the first drop is taken for the player";
    EXPECT_EQ(taps.Last().Type, FallItem::kCollect);
    EXPECT_EQ(FollowGuideStep(player), 10904);
    ASSERT_EQ(taps.Count(), 2);
    EXPECT_EQ(taps.Last().Type, FallItem::kPowerLoss);
    EXPECT_EQ(FollowGuideStep(player), 10905);
    EXPECT_EQ(taps.Count(), 2) << "the wasp is only shown";
    EXPECT_EQ(FollowGuideStep(player), 10906);
    // A pause left over from the last step would stop the shaking's time, and the wait for a
    // result would run into its limit.
    EXPECT_FALSE(ShakeTree::IsShakePause());
    AwaitResult(player);
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::ShakeTree));
}

TEST(ShakeTreeJourney, TenTapsBesideThePausedDropEndTheGuideAndTheShakingRunsOn) {
    Player player(TreeGuideSave());
    EnterTreeGuide(player);
    EXPECT_EQ(FollowGuideStep(player), 10901);
    EXPECT_EQ(FollowGuideStep(player), 10902);
    // Waits for the step without carrying it out, so the drop stays paused and the guide still
    // points at it.
    ASSERT_EQ(AwaitGuideStep(player), 10903);
    ASSERT_TRUE(ShakeTree::IsShakePause());
    const Vec2 hole = GuideHole(player);
    // Steps to the side that has room: a hole at x = 600 gives 250, one at x = 400 gives 750. The
    // tap must miss the hole, or it would take the drop and move the guide on.
    const Vec2 beside = hole + Vec2(hole.x > 500 ? -350.0f : 350.0f, -300);
    for (int i = 0; i < 10; ++i) {
        player.Tap(beside);
        player.Step(2);
    }
    EXPECT_FALSE(NewbieGuideManager::Instance()->IsDoingGuide());
    // Ending the guide must also lift its pause, or the shaking would never come to a result.
    EXPECT_FALSE(ShakeTree::IsShakePause());
    AwaitResult(player);
}

}  // namespace
}  // namespace tide

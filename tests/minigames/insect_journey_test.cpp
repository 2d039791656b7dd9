/*
 * Plays the insect catching game from end to end through a simulated player: walk into the level,
 * tap the beetle in the scene, then catch it, miss it or let the clock run out. Shared helpers
 * carry each test to a running sweep and later back to the normal HUD. Between the two, a test
 * steers by the needle's live position and reads the outcome from the ActionBossEvent messages it
 * has heard. The guided tests start from a save on which the two guide preferences are zeroed.
 */
#include <gmock/gmock.h>

#include "data/config/level_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "level/battle_event.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "level/performance/simple_director.h"
#include "minigames/insect/ui_qte_area_tap.h"
#include "minigames/insect/ui_qte_area_tap_cursor.h"
#include "minigames/insect/ui_qte_tap_area_item.h"
#include "platform/display.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/heard.h"
#include "support/player.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_type.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr int kCrabLevel = 1005;
constexpr int kBeetlePool = 60101;
constexpr int kBeetle = 1008324;
/// The guide's step that holds the needle in the green and taps for the player.
constexpr int kGuidedTapStep = 12403;

// Returns only once the mask over the main window is gone, so that the next tap can go to the
// scene. The wait allows up to 60 seconds.
Ref<GameWorld> EnterCrabLevel(Player& player) {
    StartGame(player);
    const Ref<GameWorld> world = WalkIntoLevel(player, kCrabLevel);
    player.WaitUntil([&] { return !player.IsShown("UIMain/Mask"); }, "the task list to settle", 60);
    return world;
}

// Hands back the game window only when its state is Started, so a caller can look at the needle at
// once. If the pool has no object in the level, the expectation fails and null is returned before
// any tap is made.
Ref<UIQTEAreaTap> TapBeetle(Player& player, const GameWorld& world) {
    const Ref<EntityPickupObject> beetle = world.GetSceneObjByEventPoolID(kBeetlePool);
    EXPECT_TRUE(beetle);
    if (!beetle) return nullptr;
    // The tap is aimed 0.08 above the root's position and projected through the main camera, so it
    // follows wherever the beetle stands on screen.
    player.Tap(Vec2(Camera::Main()->WorldToScreen(beetle->Root()->Position() + Vec3(0, 0.08f, 0))));
    player.WaitFor("UIQTEAreaTap/BtnTap");
    EXPECT_FALSE(player.IsShown("UIMain/TopLeft")) << "the HUD keeps only its exit";
    // The window is looked up only after its button has been seen, since the polling below
    // dereferences the result.
    const Ref<UIQTEAreaTap> game = UITools::GetWindow<UIQTEAreaTap>();
    player.WaitUntil([&] { return game->State() == UIQTEAreaTap::GameState::Started; }, "the sweep to begin");
    return game;
}

// CompareTo gives 0 while the needle is within the stretch, and its second argument tells it that
// the needle runs from right to left. With no current area the answer is false, so false alone
// does not mean that the needle is beside a green stretch.
bool CursorInside(const UIQTEAreaTap& game) {
    const Ref<UIQTETapAreaItem> area = game.GetCurrAreaItem();
    const UIQTEAreaTapCursor& cursor = *game.Cursor();
    return area &&
           area->CompareTo(cursor._currPosPercent, cursor._moveDir == QTEAreaTap::CursorMoveDir::Right2Left) == 0;
}

// Works after a catch and after an escape alike: the first wait ends either on the description
// window or on the end of the performance, and OK is tapped only in the first case.
void ExpectHudBack(Player& player, const GameWorld& world) {
    // A first catch is described; the performance waits for the player to read it.
    player.WaitUntil([&] { return player.IsShown("UIObjectDescription/OK") || !world.director->IsPerforming(); },
                     "the catch to be shown", 20);
    if (player.IsShown("UIObjectDescription/OK")) {
        player.Wait(1);
        player.Tap("UIObjectDescription/OK");
    }
    // Both conditions are needed, because the HUD is checked right after this and must be looked
    // at when the game's window and the performance are both over.
    player.WaitUntil([&] { return !player.IsShown("UIQTEAreaTap/BtnTap") && !world.director->IsPerforming(); },
                     "the insect's performance to end", 20);
    EXPECT_TRUE(player.IsShown("UIMain/TopLeft")) << "the HUD's groups return";
    EXPECT_TRUE(player.IsShown("UIMain/BtnExit"));
}

TEST(InsectJourney, ATapInsideTheGreenCatchesTheBeetle) {
    Player player({.prepareSave = SaveAtLevel(1006)});
    const Ref<GameWorld> world = EnterCrabLevel(player);
    // Listening starts before the beetle is tapped, so the count covers the whole game and exactly
    // one result is expected from it.
    const Heard<BattleEvent::ActionBossEvent> results;
    const Ref<UIQTEAreaTap> game = TapBeetle(player, *world);
    player.WaitUntil([&] { return CursorInside(*game); }, "the needle to reach the green");
    player.Tap("UIQTEAreaTap/BtnTap");
    player.WaitUntil([&] { return results.Count() == 1; }, "the game's result");
    EXPECT_TRUE(results.Last().IsSuccess);
    EXPECT_TRUE(player.IsShown("UIQTEAreaTap/WinObj"));
    ExpectHudBack(player, *world);
    EXPECT_EQ(FoundOf(*world, kBeetle), 1) << "the beetle is among the finds";
}

TEST(InsectJourney, ATapOutsideTheGreenLetsItEscape) {
    Player player({.prepareSave = SaveAtLevel(1006)});
    const Ref<GameWorld> world = EnterCrabLevel(player);
    const Heard<BattleEvent::ActionBossEvent> results;
    const Ref<UIQTEAreaTap> game = TapBeetle(player, *world);
    // The area is asked for separately because CursorInside is also false when there is no area;
    // without that check the tap could come before any green stretch exists.
    player.WaitUntil([&] { return game->GetCurrAreaItem() && !CursorInside(*game); }, "the needle outside the green");
    player.Tap("UIQTEAreaTap/BtnTap");
    player.WaitUntil([&] { return results.Count() == 1; }, "the game's result");
    EXPECT_FALSE(results.Last().IsSuccess);
    EXPECT_TRUE(player.Sees("呀，昆虫逃走了~"));
    ExpectHudBack(player, *world);
    EXPECT_EQ(FoundOf(*world, kBeetle), 0);
    EXPECT_FALSE(world->GetSceneObjByEventPoolID(kBeetlePool)) << "it is gone for this run";
}

TEST(InsectJourney, WithoutATapTheClockRunsOutAndItEscapes) {
    Player player({.prepareSave = SaveAtLevel(1006)});
    const Ref<GameWorld> world = EnterCrabLevel(player);
    const Heard<BattleEvent::ActionBossEvent> results;
    // The returned window is not needed here, as the button is never tapped.
    TapBeetle(player, *world);
    // Together with the next wait this brackets the clock: no result may have come after 19
    // seconds, and one must come within about 5 more.
    player.Wait(19);
    EXPECT_EQ(results.Count(), 0) << "the clock still runs";
    player.WaitUntil([&] { return results.Count() == 1; }, "the clock to run out", 5);
    EXPECT_FALSE(results.Last().IsSuccess);
    ExpectHudBack(player, *world);
}

// The level save is laid down first and the two guide preferences are set to 0 on top of it, so
// their values hold whatever that save wrote.
PlayerOptions InsectGuideSave() {
    return {.prepareSave = [] {
        SaveAtLevel(1006)();
        for (const NewbieGuideType type : {NewbieGuideType::QTE, NewbieGuideType::EndQTEDes})
            Preferences::SetInt(NameOf(type), 0);
    }};
}

TEST(InsectJourney, TheGuideWaitsForTheGreenAndTapsForThePlayer) {
    Player player(InsectGuideSave());
    const Ref<GameWorld> world = EnterCrabLevel(player);
    const Heard<BattleEvent::ActionBossEvent> results;
    // The guide leads the player into the game and makes the tap, which is why neither TapBeetle
    // nor a tap on the button appears in this test.
    FollowGuide(player, NewbieGuideType::QTE);
    player.WaitUntil([&] { return results.Count() == 1; }, "the guided catch");
    EXPECT_TRUE(results.Last().IsSuccess) << "the guide taps while the needle is inside";
    // Here the description must appear, whereas ExpectHudBack merely tolerates it. It is closed by
    // hand because the second guide is followed only after that.
    player.WaitFor("UIObjectDescription/OK");
    player.Wait(1);
    player.Tap("UIObjectDescription/OK");
    FollowGuide(player, NewbieGuideType::EndQTEDes);
    ExpectHudBack(player, *world);
    EXPECT_EQ(FoundOf(*world, kBeetle), 1);
}

TEST(InsectJourney, TenTapsBesideTheHeldNeedleEndTheGuideAndTheGameRunsOn) {
    Player player(InsectGuideSave());
    const Ref<GameWorld> world = EnterCrabLevel(player);
    // The loop below follows guide steps one by one and stops with the holding step reached but
    // not carried out, so the needle is still held.
    const Heard<BattleEvent::ActionBossEvent> results;
    while (AwaitGuideStep(player) != kGuidedTapStep) FollowGuideStep(player);
    const Ref<UIQTEAreaTap> game = UITools::GetWindow<UIQTEAreaTap>();
    ASSERT_TRUE(game);
    ASSERT_EQ(game->State(), UIQTEAreaTap::GameState::Paused) << "the guide holds the needle in the green";
    const Vec2 hole = GuideHole(player);
    const Vec2 middle = Vec2(Display::Size()) * 0.5f;
    // Moves 300 vertically from the hole towards the middle of the screen, which keeps the tap off
    // the hole without running over the nearer edge. With a middle of 960, a hole at 1400 gives
    // 1100 and a hole at 500 gives 800.
    const Vec2 beside(hole.x, hole.y > middle.y ? hole.y - 300 : hole.y + 300);
    for (int i = 0; i < 10; ++i) {
        player.Tap(beside);
        // Two steps between taps let each one be handled as a tap of its own.
        player.Step(2);
    }
    EXPECT_FALSE(NewbieGuideManager::Instance()->IsDoingGuide());
    EXPECT_EQ(game->State(), UIQTEAreaTap::GameState::Started) << "the needle moves again";
    EXPECT_EQ(results.Count(), 0) << "nobody tapped for the player";
    // The rest is an ordinary catch, which proves that the game left by the guide can still be
    // played to a win.
    player.WaitUntil([&] { return CursorInside(*game); }, "the needle to reach the green");
    player.Tap("UIQTEAreaTap/BtnTap");
    player.WaitUntil([&] { return results.Count() == 1; }, "the game's result");
    EXPECT_TRUE(results.Last().IsSuccess);
    ExpectHudBack(player, *world);
}

}  // namespace
}  // namespace tide

/*
 * Plays the giant clam of level 1006, a box the player may open or take shut. The helpers enter
 * the level, tap the clam and check that the level goes on afterwards. The tests take the three
 * ways out: picking every pearl, taking the clam unopened, and leaving an open clam when the power
 * is gone. Each compares the finds counted by the world with what OpenBlindBoxManager still holds.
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
#include "minigames/blind_box/open_blind_box_manager.h"
#include "support/game.h"
#include "support/heard.h"
#include "support/player.h"

namespace tide {
namespace {

constexpr int kPoolLevel = 1006;
// The same id finds the clam in the world and its contents in the manager.
constexpr int kClamPool = 10690;
constexpr int kGiantClam = 1008314;
constexpr int kPearl = 1008304;

// Projects a point of the level through the main camera and drops the depth, which gives the place
// to tap.
Vec2 OnScreen(Vec3 at) {
    return Vec2(Camera::Main()->WorldToScreen(at));
}

/// Level 1006, whose first room holds a giant clam with two pearls.
Ref<GameWorld> EnterPoolLevel(Player& player) {
    StartGame(player);
    const Ref<GameWorld> world = WalkIntoLevel(player, kPoolLevel);
    // The mask must be gone before a test taps anything in the level.
    player.WaitUntil([&] { return !player.IsShown("UIMain/Mask"); }, "the task list to settle", 60);
    return world;
}

void TapClam(Player& player, const GameWorld& world) {
    const Ref<EntityPickupObject> clam = world.GetSceneObjByEventPoolID(kClamPool);
    // If the clam is missing, this ends the helper but not the test that called it.
    ASSERT_TRUE(clam);
    // Aims a little above the root, at the body of the clam rather than at the point it stands on.
    player.Tap(OnScreen(clam->Root()->Position() + Vec3(0, 0.06f, 0)));
    player.WaitFor("UIOpenBlindBox/OpenBtn");
    EXPECT_FALSE(player.IsShown("UIMain/BtnExit")) << "the HUD makes way for the box";
}

/// The level goes on afterwards: the HUD is back and no performance holds the taps.
void ExpectPlayable(Player& player, const GameWorld& world) {
    player.WaitUntil([&] { return player.IsShown("UIMain/BtnExit"); }, "the HUD to return");
    // Performances run on two directors, and both must be idle before a tap can count as an
    // ordinary one again.
    player.WaitUntil([&] { return !world.director->IsPerforming() && !world.parallelDirector->IsPerforming(); },
                     "the box's performance to end");
    EXPECT_FALSE(player.IsShown("UIOpenBlindBox/OpenBtn"));
}

TEST(BlindBoxJourney, OpenTheClamAndPickEveryPearlUntilItsWindowCloses) {
    Player player({.prepareSave = SaveAtLevel(1007)});
    const Ref<GameWorld> world = EnterPoolLevel(player);
    // The contents are fixed before the box is opened, so the pearls can be held here and watched
    // from hidden to shown.
    const std::vector<Ref<EntityPickupObject>> pearls = OpenBlindBoxManager::Instance()->GetContents(kClamPool);
    ASSERT_EQ(pearls.size(), 2u) << "both pearls always lie in the clam";
    EXPECT_FALSE(pearls[0]->Root()->IsActiveInTree()) << "they are hidden until it opens";
    const Heard<BattleEvent::Action2BattlePickupOver> picks;

    TapClam(player, *world);
    player.TapWhenReady("UIOpenBlindBox/OpenBtn");
    player.WaitUntil([&] { return pearls[0]->Root()->IsActiveInTree(); }, "the pearls to show");
    EXPECT_TRUE(player.Sees("打开了！里面有珍珠"));
    EXPECT_FALSE(player.IsShown("UIOpenBlindBox/UnOpenBtn")) << "an open box offers no choice any more";

    for (int i = 0; i < 2; ++i) {
        player.Wait(0.6);
        // Asked for again on each pass, because a picked pearl leaves the contents: two are left
        // on the first pass and one on the second.
        const std::vector<Ref<EntityPickupObject>> left = OpenBlindBoxManager::Instance()->GetContents(kClamPool);
        ASSERT_EQ(left.size(), 2u - i);
        const Ref<EntityPickupObject>& pearl = left.front();
        player.Tap(OnScreen(pearl->Root()->Position()));
        player.WaitUntil([&] { return FoundOf(*world, kPearl) == i + 1; }, "a pearl to be picked");
    }
    // Nobody taps a button here; the window has to close by itself once the last pearl is gone.
    player.WaitUntil([&] { return !player.IsShown("UIOpenBlindBox/PowerBar"); }, "the emptied box's window to close");
    ExpectPlayable(player, *world);
    EXPECT_EQ(FoundOf(*world, kPearl), 2) << "both pearls are among the finds";
    EXPECT_EQ(FoundOf(*world, kGiantClam), 0) << "the opened clam itself is spent";
    EXPECT_FALSE(world->GetSceneObjByEventPoolID(kClamPool));
}

TEST(BlindBoxJourney, TheClamTakenShutIsAFindAndItsPearlsStayHidden) {
    Player player({.prepareSave = SaveAtLevel(1007)});
    const Ref<GameWorld> world = EnterPoolLevel(player);
    const std::vector<Ref<EntityPickupObject>> pearls = OpenBlindBoxManager::Instance()->GetContents(kClamPool);
    TapClam(player, *world);
    player.TapWhenReady("UIOpenBlindBox/UnOpenBtn");
    ExpectPlayable(player, *world);
    // Taken shut, the clam itself is the find. The count may rise only after the HUD is back, so
    // the test waits for it.
    player.WaitUntil([&] { return FoundOf(*world, kGiantClam) == 1; }, "the clam among the finds");
    EXPECT_EQ(FoundOf(*world, kPearl), 0);
    EXPECT_FALSE(OpenBlindBoxManager::Instance()->HasBlindBox(kClamPool));
}

TEST(BlindBoxJourney, AnOpenedClamLetsThePlayerGoWhenThePowerRunsOut) {
    Player player({.prepareSave = SaveAtLevel(1007)});
    const Ref<GameWorld> world = EnterPoolLevel(player);
    const std::vector<Ref<EntityPickupObject>> pearls = OpenBlindBoxManager::Instance()->GetContents(kClamPool);
    TapClam(player, *world);
    player.TapWhenReady("UIOpenBlindBox/OpenBtn");
    player.WaitUntil([&] { return pearls[0]->Root()->IsActiveInTree(); }, "the pearls to show");
    EXPECT_FALSE(player.IsShown("UIOpenBlindBox/ExitBtn"));

    // Passes on all the power the world has left, so it runs out whatever amount the level began
    // with.
    SendMessage(BattleEvent::CommonChangePower{.changePower = world->Power});
    // The way out was hidden while there was power, and must appear now, or the player would be
    // stuck with pearls that cannot be picked.
    player.WaitFor("UIOpenBlindBox/ExitBtn");
    player.Tap("UIOpenBlindBox/ExitBtn");
    ExpectPlayable(player, *world);
    // The pearl may be destroyed or just hidden by now. The pointer and its root are tested first,
    // so either case passes.
    EXPECT_FALSE(pearls[0] && pearls[0]->Root() && pearls[0]->Root()->IsActiveInTree())
        << "what the clam held goes with it";
    EXPECT_EQ(FoundOf(*world, kPearl), 0);

    // Refilled, the level goes on: another object can be picked.
    SendMessage(BattleEvent::UI2BattleRestorePower{});
    // Starts listening only now, so that just the pick below is counted.
    const Heard<BattleEvent::Action2BattlePickupOver> picks;
    for (const Ref<EntityPickupObject>& object : world->GetAllObjects()) {
        // Takes the first object that can be seen in the room and skips empty entries. The loop
        // ends after one tap, since exactly one pick is expected.
        if (!object || !world->InRoom(*object, -1, -1) || !object->Root()->IsActiveInTree()) continue;
        player.Tap(OnScreen(object->Root()->Position() + Vec3(0, 0.08f, 0)));
        break;
    }
    player.WaitUntil([&] { return picks.Count() == 1; }, "another find to be picked", 20);
}

}  // namespace
}  // namespace tide

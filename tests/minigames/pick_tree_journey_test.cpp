/*
 * Plays the mango tree game through a simulated player: a tap on the tree opens a close-up, and
 * only there do taps pick fruit. The helpers find the tree and its remaining fruit by pool data,
 * turn their positions into screen points, and wait for the close-up to open or close. Picks are
 * counted from the Action2BattlePickupOver messages heard. One test empties the tree in two
 * visits, the other presses Back while the last pick is under way.
 */
#include <gmock/gmock.h>

#include "data/config/level_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/render/camera.h"
#include "level/battle_event.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "minigames/pick_tree/pick_from_tree_manager.h"
#include "support/game.h"
#include "support/heard.h"
#include "support/player.h"

namespace tide {
namespace {

constexpr int kPalmLevel = 2001;
constexpr int kTreePool = 20161;
constexpr int kHungMango = 1009063;

// The point is right only for the camera as it stands now. The close-up moves the camera, so tests
// project again before each tap and keep no point across a change of view.
Vec2 OnScreen(Vec3 at) {
    return Vec2(Camera::Main()->WorldToScreen(at));
}

/// Level 2001 replayed on a later save, walked to its last room, where the mango tree stands.
Ref<GameWorld> EnterTreeRoom(Player& player) {
    AwaitHome(player);
    WalkIntoLevel(player, kPalmLevel);
    player.WaitUntil([&] { return !player.IsShown("UIMain/Mask"); }, "the task list to settle", 60);
    // The tree's room is reached by going right once and then up once, with a pause after each
    // move before the next button is used.
    player.TapWhenReady("UIMain/BtnRight");
    player.Wait(1.5);
    player.TapWhenReady("UIMain/BtnUp");
    player.Wait(1.5);
    return FsmManager::Instance()->GameWorld();
}

// Gives the fruit that the world holds at the moment of the call, known by a Belong equal to the
// tree's pool. The list shrinks as fruit is picked, so tests call it again each time and take
// index 0 as any fruit still hanging. The tree itself is found by its pool ID instead.
std::vector<Ref<EntityPickupObject>> Fruit(const GameWorld& world) {
    std::vector<Ref<EntityPickupObject>> fruit;
    for (const Ref<EntityPickupObject>& object : world.GetAllObjects()) {
        if (object && object->EventPoolData && object->EventPoolData->Belong == kTreePool) fruit.push_back(object);
    }
    return fruit;
}

Ref<EntityPickupObject> Tree(const GameWorld& world) {
    return world.GetSceneObjByEventPoolID(kTreePool);
}

/// The trunk, below the crown and the fruit.
Vec2 Trunk(const GameWorld& world) {
    return OnScreen(Tree(world)->Root()->Position() + Vec3(0, 0.25f, 0));
}

// Must pass before a fruit is tapped, since a tap made outside the close-up opens the view and
// picks nothing.
void AwaitViewOn(Player& player) {
    player.WaitFor("UIPickFromTree/Back");
    EXPECT_TRUE(PickFromTreeManager::Instance()->CanPickItem());
    EXPECT_FALSE(player.IsShown("UIMain/BtnExit")) << "the HUD makes way for the close-up";
}

// HaveStartPick stays true until the camera is back, so the HUD is checked only after it has
// turned false.
void AwaitViewOff(Player& player) {
    player.WaitUntil([] { return !PickFromTreeManager::Instance()->HaveStartPick(); }, "the camera to come back");
    EXPECT_FALSE(player.IsShown("UIPickFromTree/Back"));
    EXPECT_TRUE(player.IsShown("UIMain/BtnExit")) << "the HUD returns";
}

TEST(PickTreeJourney, OneFruitThenBackThenTheRestThenTheTreeIsBare) {
    Player player({.prepareSave = SaveAtLevel(2002)});
    const Ref<GameWorld> world = EnterTreeRoom(player);
    // These two are assertions, not expectations, because the code below dereferences the tree and
    // indexes into the fruit.
    ASSERT_TRUE(Tree(*world));
    ASSERT_EQ(Fruit(*world).size(), 3u);
    const Heard<BattleEvent::Action2BattlePickupOver> picks;

    // Outside the close-up a fruit is out of reach: a tap on it is a tap on the tree.
    player.Tap(OnScreen(Fruit(*world)[0]->Root()->Position()));
    AwaitViewOn(player);
    // The tap that opened the view must not count as a pick as well.
    EXPECT_EQ(picks.Count(), 0);

    // The same fruit as before, but projected anew, because the camera has moved closer since the
    // first tap.
    player.Tap(OnScreen(Fruit(*world)[0]->Root()->Position()));
    player.WaitUntil([&] { return picks.Count() == 1; }, "the first mango to be picked");
    EXPECT_EQ(FoundOf(*world, kHungMango), 1);
    EXPECT_TRUE(player.IsShown("UIPickFromTree/Back")) << "two fruit are left, so the view stays";

    player.Tap("UIPickFromTree/Back");
    AwaitViewOff(player);
    EXPECT_EQ(Fruit(*world).size(), 2u) << "Back keeps the rest on the tree";

    player.Tap(Trunk(*world));
    AwaitViewOn(player);
    player.Tap(OnScreen(Fruit(*world)[0]->Root()->Position()));
    player.WaitUntil([&] { return picks.Count() == 2; }, "the second mango");
    // No Back is tapped after this one: picking the last fruit closes the view by itself.
    player.Tap(OnScreen(Fruit(*world)[0]->Root()->Position()));
    player.WaitUntil([&] { return picks.Count() == 3; }, "the last mango");
    AwaitViewOff(player);
    EXPECT_EQ(FoundOf(*world, kHungMango), 3) << "every fruit is among the finds";

    player.Tap(Trunk(*world));
    // A bare tree answers with a message only, so a short wait is enough and the close-up must not
    // start.
    player.Step(2);
    EXPECT_TRUE(player.Sees("已经摘完了"));
    EXPECT_FALSE(PickFromTreeManager::Instance()->HaveStartPick());
}

TEST(PickTreeJourney, BackDuringTheLastPickStillLetsTheLevelEndWhenThatWasTheLastFind) {
    Player player({.prepareSave = SaveAtLevel(2002)});
    const Ref<GameWorld> world = EnterTreeRoom(player);
    // Everything else of the level has been found already.
    std::erase_if(world->sceneObjects, [](const Ref<EntityPickupObject>& object) {
        // Drops objects without pool data and those that are neither the tree nor its fruit. What
        // stays is the tree and its three mangoes, so the third pick is also the level's last
        // find.
        return !object->EventPoolData ||
               (object->EventPoolData->Belong != kTreePool && object->EventPoolData->Poolid != kTreePool);
    });
    const Heard<BattleEvent::Action2BattlePickupOver> picks;
    player.Tap(Trunk(*world));
    AwaitViewOn(player);
    for (int picked = 1; picked <= 2; ++picked) {
        player.Tap(OnScreen(Fruit(*world)[0]->Root()->Position()));
        player.WaitUntil([&] { return picks.Count() == picked; }, "a mango to be picked");
    }
    player.Tap(OnScreen(Fruit(*world)[0]->Root()->Position()));
    // Long enough for the tap to start the pick, yet too short for it to finish; the count of 2
    // below confirms that Back came in between.
    player.Step(2);
    player.Tap("UIPickFromTree/Back");  // while the last one is still on its way
    EXPECT_EQ(picks.Count(), 2);
    player.WaitUntil([&] { return picks.Count() == 3; }, "the last mango");
    // The level's end must follow although the view was left before the last pick had been
    // reported.
    player.WaitFor("UIAllClear", 10);
    EXPECT_FALSE(PickFromTreeManager::Instance()->HaveStartPick());
}

}  // namespace
}  // namespace tide

#include <gtest/gtest.h>

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/scene/node.h"
#include "level/battle_event.h"
#include "level/camera/third_person_camera.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "support/game.h"
#include "support/heard.h"
#include "support/level_run.h"

namespace tide {
namespace {

/// Its red crab, a task, waits in the room at the back; its description has a first-time text of its own.
constexpr int kLevel = 1004;
constexpr int kCrab = 1008094;

Ref<GameWorld> EnterLevel(Player& player) {
    const Ref<GameWorld> world = WalkIntoLevel(player, kLevel);
    player.WaitUntil([&] { return world && world->Initialized; }, "the level");
    player.Wait(1);
    return world;
}

Ref<EntityPickupObject> Crab(const GameWorld& world) {
    for (const Ref<EntityPickupObject>& object : world.sceneObjects)
        if (object->Avatar()->TabAvatar()->Id == kCrab) return object;
    return nullptr;
}

int Found(const GameWorld& world) {
    int found = 0;
    for (const TaskInfo& task : world.taskInfos) found += task.rewardNum;
    return found;
}

// The first find of a group is introduced with its first-time text over a blurred level, and the pick-up ends once
// the player has closed it; in a later run the same find is told with its general text.
TEST(DescriptionJourney, AFirstFindIsIntroducedOverABlurAndLaterToldPlainly) {
    Player player({.prepareSave = SaveAtLevel(1005)});
    StartGame(player);
    Ref<GameWorld> world = EnterLevel(player);
    const Ref<EntityPickupObject> find = Crab(*world);
    ASSERT_TRUE(find);
    const CfgObjectdesTable& description = *GetData<DataRuntime>()->GetObjectDes(kCrab);
    ASSERT_EQ(description.PlayType, 0);
    WalkTo(player, *world, find->Room());
    const Heard<BattleEvent::Action2BattlePickupOver> pickUps;
    const Heard<BattleEvent::Battle2UIIncomeChange> incomes;
    const int foundBefore = Found(*world);

    player.TapWhenReady(find->Avatar()->GameObj());
    player.WaitUntil([&] { return player.CanTap("OK"); }, "the description");
    EXPECT_EQ(player.TextOf("TextDes"), description.FirstShow);
    player.WaitUntil([&] { return world->followCamera->FocalLength() >= world->followCamera->endLength; }, "the blur");
    EXPECT_EQ(pickUps.Count(), 0) << "the hand waits for the description";

    player.TapWhenReady("OK");
    player.WaitUntil([&] { return pickUps.Count() == 1; }, "the end of the pick-up");
    player.WaitUntil([&] { return world->followCamera->FocalLength() <= world->followCamera->startLenth; },
                     "the blur to clear");
    EXPECT_EQ(Found(*world), foundBefore + 1);
    ASSERT_GT(incomes.Count(), 0);
    EXPECT_GT(incomes.Last().incomeRatio, 0);

    world = EnterLevel(player);
    const Ref<EntityPickupObject> again = Crab(*world);
    ASSERT_TRUE(again);
    WalkTo(player, *world, again->Room());
    player.TapWhenReady(again->Avatar()->GameObj());
    player.WaitUntil([&] { return player.CanTap("OK"); }, "the description of the replay");
    EXPECT_EQ(player.TextOf("TextDes"), description.GeneralShow);
}

}  // namespace
}  // namespace tide

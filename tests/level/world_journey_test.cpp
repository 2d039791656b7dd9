#include <gtest/gtest.h>

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/scene/node.h"
#include "level/bag/bag_manager.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "support/game.h"
#include "support/heard.h"
#include "support/videos.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

/// A plain find of the player's room that a tap picks at once: no game, no grass over it, no stack.
Ref<EntityPickupObject> PlainFindHere(const GameWorld& world) {
    for (const Ref<EntityPickupObject>& object : world.sceneObjects) {
        const CfgObjectTable* row = object->Avatar()->TabAvatar();
        if (object->Room() != world.currentGridPos || row->InBag != 1 || row->Type >= 3) continue;
        if (object->EventGroup() != 0 || !object->Root()->IsActiveInTree()) continue;
        if (object->EventPoolData && object->EventPoolData->SpecialEventId != 0) continue;
        return object;
    }
    return nullptr;
}

// A replay of an early level on the real content, by taps alone: a find, a new room, and the way out with a task
// still open, which goes to the bag and leaves the frontier where it was.
TEST(LevelJourney, AFindANewRoomAndTheWayOutToTheBag) {
    Player player({.prepareSave = SaveAtLevel(1005)});
    StartGame(player);
    const Ref<GameWorld> world = WalkIntoLevel(player, 1003);
    ASSERT_TRUE(world && world->Initialized);
    EXPECT_EQ(world->LevelId(), 1003);
    const Heard<BattleEvent::Action2BattlePickupOver> pickUps;

    const Ref<EntityPickupObject> find = PlainFindHere(*world);
    ASSERT_TRUE(find) << "level 1003 has a plain find in its start room";
    const int objectId = find->Avatar()->TabAvatar()->Id;
    const int cost = find->Avatar()->CostPower();
    const int power = world->Power;
    player.TapWhenReady(find->Avatar()->GameObj());
    player.WaitUntil([&] { return pickUps.Count() == 1; }, "the pick-up");
    player.Wait(1);
    EXPECT_EQ(world->Power, power - cost);
    ASSERT_EQ(world->pickupItemIds.size(), 1u);
    EXPECT_EQ(world->pickupItemIds[0].ObjectId, objectId);
    EXPECT_FALSE(find);

    // Whichever arrow the room has leads to a room not seen yet, which costs a step.
    const int before = world->Power;
    const RoomPos start = world->currentGridPos;
    for (const char* arrow : {"BtnUp", "BtnLeft", "BtnRight", "BtnDown"}) {
        if (!player.CanTap(arrow)) continue;
        player.Tap(arrow);
        break;
    }
    player.WaitUntil([&] { return world->currentGridPos != start && !world->IsMoving; }, "the walk");
    EXPECT_EQ(world->Power, before - Constants().CostStep);
    // The way back and there again, between rooms already seen, is free.
    const RoomPos next = world->currentGridPos;
    const glm::ivec2 step = next - start;
    const char* back = step.y > 0 ? "BtnDown" : step.y < 0 ? "BtnUp" : step.x > 0 ? "BtnLeft" : "BtnRight";
    const char* again = step.y > 0 ? "BtnUp" : step.y < 0 ? "BtnDown" : step.x > 0 ? "BtnRight" : "BtnLeft";
    for (const auto& [arrow, room] : {std::pair{back, start}, {again, next}}) {
        player.TapWhenReady(arrow);
        player.WaitUntil([&, &room = room] { return world->currentGridPos == room && !world->IsMoving; },
                         "the walk between seen rooms");
        EXPECT_EQ(world->Power, before - Constants().CostStep);
    }
    for (const Ref<EntityPickupObject>& object : world->sceneObjects) {
        const bool here = object->Room() == world->currentGridPos;
        const bool bonus = object->Avatar()->TabAvatar()->Group == Constants().BonusObject;
        if (object->Avatar()->TabAvatar()->Type != 8 && !bonus) {
            EXPECT_EQ(object->Root()->IsActive(), here);
        }
    }

    const int frontier = GetData<DataLevel>()->LevelId;
    player.Tap("BtnExit");
    player.TapWhenReady("BtnDlgOK");
    AwaitProcedure(player, Procedure::kPack);
    EXPECT_EQ(BagManager::GetObjectList().finds.size(), 1u);
    EXPECT_EQ(GetData<DataLevel>()->LevelId, frontier);
}

// With no power left a tap on a find asks for power; the video refills it, and the same tap then picks.
TEST(LevelJourney, WithoutPowerATapAsksForItAndAfterTheVideoItPicks) {
    Player player({.prepareSave = SaveAtLevel(1005)});
    StartGame(player);
    const Ref<GameWorld> world = WalkIntoLevel(player, 1003);
    const Heard<BattleEvent::Action2BattlePickupOver> pickUps;
    player.Wait(2);
    SendMessage(BattleEvent::CommonChangePower{.changePower = world->Power});
    ASSERT_EQ(world->Power, 0);

    const Ref<EntityPickupObject> find = PlainFindHere(*world);
    ASSERT_TRUE(find);
    player.TapWhenReady(find->Avatar()->GameObj());
    player.TapWhenReady("BtnPowerOK");
    WatchVideo(player);
    EXPECT_EQ(world->Power, world->TabLevel->PowerNum);
    EXPECT_EQ(pickUps.Count(), 0);
    player.TapWhenReady(find->Avatar()->GameObj());
    player.WaitUntil([&] { return pickUps.Count() == 1; }, "the pick-up");
}

}  // namespace
}  // namespace tide

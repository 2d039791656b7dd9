/*
 * Plays a level through its HUD: walks to the wanted finds, picks them, leaves and packs the bag.
 * `PassTheLevel` chains these steps, and the smaller functions serve tests that need only a part.
 * Progress is read from the `GameWorld` and from pick-up messages on the bus, while every action
 * goes through the `Player`.
 */
#include "support/level_run.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/config/object_tables.h"
#include "data/procedures/fsm_manager.h"
#include "engine/render/camera.h"
#include "level/bag/bag_manager.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "platform/format.h"
#include "support/game.h"
#include "support/heard.h"
#include "support/player.h"
#include "support/videos.h"

namespace tide {

void WalkTo(Player& player, const GameWorld& world, RoomPos room) {
    // Each turn makes one step, sideways first: from (0, 0) to (2, 1) it taps right, right, up.
    while (world.currentGridPos != room) {
        const RoomPos from = world.currentGridPos;
        const char* arrow = room.x > from.x   ? "BtnRight"
                            : room.x < from.x ? "BtnLeft"
                            : room.y > from.y ? "BtnUp"
                                              : "BtnDown";
        player.TapWhenReady(arrow);
        // A changed position alone is not enough, as the player may still be moving when the next
        // arrow is due.
        player.WaitUntil([&] { return world.currentGridPos != from && !world.IsMoving; }, "the walk");
    }
}

bool IsForATask(const GameWorld& world, const EntityPickupObject& object) {
    const int id = object.Avatar()->TabAvatar()->Id;
    return std::ranges::any_of(world.taskInfos, [&](const TaskInfo& task) {
        return std::ranges::find(task.ObjectIds, id) != task.ObjectIds.end();
    });
}

int PickEvery(Player& player, const std::function<bool(const EntityPickupObject&)>& wanted) {
    // Fetched once, so the level must already have its world; the wait below covers only its
    // initialisation.
    const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
    player.WaitUntil([&] { return world && world->Initialized; }, "the level");
    player.WaitFor("UIMain/BtnExit");
    player.Wait(1);
    // Must listen before the first tap, since it keeps only what is delivered from now on.
    const Heard<BattleEvent::Action2BattlePickupOver> pickUps;
    // The choice is made before anything is picked. The list holds its own references, so the loop
    // does not walk `sceneObjects` while frames run.
    std::vector<Ref<EntityPickupObject>> picks;
    for (const Ref<EntityPickupObject>& object : world->sceneObjects) {
        if (wanted(*object)) picks.push_back(object);
    }
    for (const Ref<EntityPickupObject>& object : picks) {
        WalkTo(player, *world, object->Room());
        const int before = pickUps.Count();
        player.TapWhenReady(object->Avatar()->GameObj());
        // A find may first be told about, until the player closes its description.
        player.WaitUntil([&] { return pickUps.Count() > before || player.CanTap("OK"); }, "the pick-up");
        // An unchanged count means that the wait ended on the description's button. The pick-up is
        // then reported only after it is closed.
        if (pickUps.Count() == before) player.TapWhenReady("OK");
        player.WaitUntil([&] { return pickUps.Count() > before; }, "the pick-up");
        player.Wait(1.5);
    }
    return static_cast<int>(picks.size());
}

void PassTheLevel(Player& player, Packing packing) {
    const Ref<GameWorld> world = FsmManager::Instance()->GameWorld();
    player.WaitUntil([&] { return bool(world); }, "the level");
    PickEvery(player, [&](const EntityPickupObject& object) { return IsForATask(*world, object); });
    // The level may have moved on by itself after the last pick; the exit is used only while it is
    // still the current procedure.
    if (FsmManager::Instance()->CurrentNodeName() == Procedure::kTown) {
        LeaveAndPack(player, packing);
    } else {
        PackTheBag(player, packing);
    }
}

void LeaveAndPack(Player& player, Packing packing) {
    player.TapWhenReady("BtnExit");
    player.TapWhenReady("BtnDlgOK");
    PackTheBag(player, packing);
}

void PackTheBag(Player& player, Packing packing) {
    AwaitProcedure(player, Procedure::kPack);
    player.WaitFor("UIBag/BtnPack");
    player.Wait(0.5);
    if (packing == Packing::VideoIfOffered && player.IsShown("UIBag/BtnADPack")) {
        // The video takes everything along.
        player.Tap("UIBag/BtnADPack");
        WatchVideo(player);
        return;
    }
    // A find is carried into the bag by hand, and the bag is packed.
    const std::string card = Format("SeafoodContent/Card {0}", BagManager::GetObjectList().finds.at(0).ObjectId);
    // Read before the press, because the card may move once it is held.
    const Vec2 from = Target(card).ShownPoint();
    player.Press(card);
    // First 160 pixels straight down in six frames, then to where the main camera shows the world
    // point (0, 0.6, 0).
    player.MoveTo(from + Vec2(0, -160), 0.2);
    player.MoveTo(Vec2(Camera::Main()->WorldToScreen(Vec3(0, 0.6f, 0))), 0.3);
    player.Wait(0.2);
    player.Release();
    player.Wait(1);
    player.TapWhenReady("UIBag/BtnPack");
}

}  // namespace tide

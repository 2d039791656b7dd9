#pragma once

#include <functional>

#include "level/entities/entity_object.h"

namespace tide {

class EntityPickupObject;
class GameWorld;
class Player;

/// In a level: walks room by room with the HUD's arrows until the player stands in that room.
void WalkTo(Player& player, const GameWorld& world, RoomPos room);

/// Whether the object is wanted by one of the level's tasks.
bool IsForATask(const GameWorld& world, const EntityPickupObject& object);

/// How the bag stage is packed: by the video that takes everything, when it is offered, or by carrying a find in.
enum class Packing { VideoIfOffered, ByHand };

/// In a level: picks every find that one of its tasks wants, walking room by room with the HUD's arrows, leaves, and
/// packs in the bag stage. Returns once the pack has been asked for.
void PassTheLevel(Player& player, Packing packing = Packing::VideoIfOffered);

/// In a level, once it has begun: picks every find that `wanted` accepts, walking room by room with the HUD's arrows
/// and closing a find's description where one comes first. Gives how many it picked.
int PickEvery(Player& player, const std::function<bool(const EntityPickupObject&)>& wanted);

/// In a level: leaves it by its exit and the dialog's OK, and packs in the bag stage.
void LeaveAndPack(Player& player, Packing packing = Packing::VideoIfOffered);

/// In the bag stage: packs, and returns once the pack has been asked for.
void PackTheBag(Player& player, Packing packing = Packing::VideoIfOffered);

}  // namespace tide

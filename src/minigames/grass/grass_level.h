#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/maths.h"

namespace tide {

class GameWorld;
class Node;

/// What grass cutting reads of the running level, in one place.
namespace GrassLevel {

inline constexpr std::string_view kGroundTag = "Ground";

/// The HUD has finished its set-up, no pick-up performance runs, and neither the player nor the level is moving.
bool IsReadyForInput(const GameWorld& world);
/// May be below zero.
int Power(const GameWorld& world);
/// Whether a depth lies within the room that the player stands in.
bool IsInRoomDepth(const GameWorld& world, float z);
/// The name of the level object whose model a plant hid, if it is one that can be tapped.
std::optional<std::string> HiddenObjectName(const Node& hidden);
/// The right hand's rest place in the space of the player's root, with the camera's offset.
Vec3 RightHandRest();

}  // namespace GrassLevel
}  // namespace tide

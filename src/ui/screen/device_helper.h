#pragma once

#include "engine/core/maths.h"

namespace tide {
namespace DeviceHelper {

constexpr int kTop = 1;

/// How far, in design units, the safe area's top (for `kTop`) or bottom (for any other) lies from the screen's.
Vec2 GetSafeAreaOffset(int direction);
bool IsIpad();
/// Whether the screen is as squat as a tablet's. Not cached, since a window can change its shape.
bool IsPad();

}  // namespace DeviceHelper

}  // namespace tide

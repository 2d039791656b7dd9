#pragma once

#include "engine/core/maths.h"

namespace tide {

/// Moves and zooms the hall's content: its anchored position and its scale.
struct SetPagePositionAndScale {
    Vec2 position{0};
    Vec3 scale{1};
};

}  // namespace tide

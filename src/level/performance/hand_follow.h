#pragma once

#include "engine/core/curve.h"
#include "engine/core/maths.h"

namespace tide {

class Node;

/// Places a hand on its way from `start` to `goal`, both local to its parent, at `elapsed` of `duration` seconds
/// along the curve. True once the time is up, when it is on the goal.
bool FollowPoint(Node& hand, Vec3 start, Vec3 goal, float elapsed, float duration, const Curve& curve);

}  // namespace tide

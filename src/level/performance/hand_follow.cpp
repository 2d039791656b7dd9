/*
 * Interpolates a hand's local position along a curve over elapsed time.
 */
#include "level/performance/hand_follow.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace tide {

bool FollowPoint(Node& hand, Vec3 start, Vec3 goal, float elapsed, float duration, const Curve& curve) {
    if (elapsed <= duration) {
        const float progress = std::clamp(curve.Evaluate(elapsed / duration), 0.f, 1.f);
        hand.SetLocalPosition(start + (goal - start) * progress);
    }
    if (elapsed < duration) return false;
    // Set outright, so the hand lands on the goal even if the curve does not end at 1 or the last
    // update passes the duration: at 0.33 of 0.3 seconds the curve above is skipped.
    hand.SetLocalPosition(goal);
    return true;
}

}  // namespace tide

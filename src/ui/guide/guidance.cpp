/*
 * Tests points against the hole around a target's box and cuts that hole into the mask, as a
 * circle or a rectangle.
 */
#include "ui/guide/guidance.h"

#include "engine/canvas/spotlight.h"

namespace tide {

bool CircleGuidanceController::IsInActiveArea(Vec2 screenPosition) const {
    return glm::distance(screenPosition, Center()) <= Radius();
}

// The widening affects the drawn hole alone; taps are still judged against the plain radius.
void CircleGuidanceController::CutInto(Spotlight& mask, float widening) const {
    mask.SetRoundHole(Center(), Radius() + widening);
}

bool RectGuidanceController::IsInActiveArea(Vec2 screenPosition) const {
    return glm::all(glm::lessThanEqual(glm::abs(screenPosition - Center()), HalfSize()));
}

void RectGuidanceController::CutInto(Spotlight& mask, float widening) const {
    mask.SetSquareHole(Center(), HalfSize() + widening);
}

}  // namespace tide

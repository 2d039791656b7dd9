#pragma once

#include "engine/core/maths.h"

namespace tide {

class Rect;

namespace UIRectExtension {

void SetSizeDeltaWidth(Rect& rect, float width);
void SetSizeDeltaHeight(Rect& rect, float height);
/// Changes the pivot and leaves the rect where it is on the screen.
void SetPivot(Rect& rect, Vec2 pivot);

}  // namespace UIRectExtension

}  // namespace tide

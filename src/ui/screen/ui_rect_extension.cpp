/*
 * Edits a rect in place, one size axis at a time, or its pivot with a move that makes up for it.
 */
#include "ui/screen/ui_rect_extension.h"

#include "engine/scene/node.h"
#include "engine/scene/rect.h"

namespace tide {

void UIRectExtension::SetSizeDeltaWidth(Rect& rect, float width) {
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

void UIRectExtension::SetSizeDeltaHeight(Rect& rect, float height) {
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

void UIRectExtension::SetPivot(Rect& rect, Vec2 pivot) {
    Node& node = rect.GetNode();
    // Must be worked out before `SetPivot`, from the old pivot. Going from 0 to 1 on a width of
    // 100 gives -100, so the position rises by 100.
    const Vec3 shift = node.LocalRotation() * (Vec3((rect.Pivot() - pivot) * rect.Size(), 0) * node.LocalScale());
    const Vec3 position = node.LocalPosition() - shift;
    rect.SetPivot(pivot);
    node.SetLocalPosition(position);
}

}  // namespace tide

/*
 * Forwards to the node for its rect and to `Layout` when its size may change.
 */
#include "engine/canvas/canvas_component.h"

#include "engine/canvas/layout.h"
#include "engine/scene/node.h"

namespace tide {

Rect& CanvasComponent::GetRect() const {
    return GetNode().GetRect();
}

void CanvasComponent::InvalidateLayout() {
    Layout::Invalidate(GetNode());
}

}  // namespace tide

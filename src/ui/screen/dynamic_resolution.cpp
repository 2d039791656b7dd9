/*
 * Sets the canvas scaler's match once, at start, from the screen's shape; a later change of shape
 * is not followed.
 */
#include "ui/screen/dynamic_resolution.h"

#include "engine/canvas/canvas_scaler.h"
#include "engine/scene/find.h"
#include "platform/display.h"

namespace tide {

TIDE_COMPONENT(DynamicResolution);

void DynamicResolution::OnStart() {
    const Vec2 screen = Display::Size();
    Require<CanvasScaler>(GetNode())->SetMatch(screen.y / screen.x >= kDesignSize.y / kDesignSize.x ? 0 : 1);
}

}  // namespace tide

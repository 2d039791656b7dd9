/*
 * Derives the scale of a canvas from the play area, and clips the canvas's branch to that area.
 */
#include "engine/canvas/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/branch_state.h"
#include "engine/canvas/canvas.h"
#include "platform/display.h"

namespace tide {

TIDE_COMPONENT(CanvasScaler);

Box2 PlayArea() {
    constexpr float kTabletAspect = 3.0f / 4;
    const Vec2 screen(Display::Size());
    // A 2000 by 1000 window keeps 750 pixels of width between margins of 625. On a narrow screen
    // the difference is negative and is held at 0.
    const float margin = std::max(std::floor((screen.x - screen.y * kTabletAspect) / 2), 0.0f);
    return {{margin, 0}, {screen.x - margin, screen.y}};
}

float CanvasScaler::Scale() const {
    const Box2 area = PlayArea();
    const Vec2 ratio = area.Size() / kDesignSize;
    // With no match set the areas differ, so 540 by 1200 gives the smaller of 0.5 and 0.625.
    return m_matchedArea == area ? Lerp(ratio.x, ratio.y, m_heightShare) : std::min(ratio.x, ratio.y);
}

void CanvasScaler::SetMatch(float heightShare) {
    m_heightShare = heightShare;
    // Stored before `Refit`, which leads back to `Scale`, where it is compared.
    m_matchedArea = PlayArea();
    Refit();
}

void CanvasScaler::Affect(BranchState& state) const {
    state.ClipTo(PlayArea());
}

void CanvasScaler::Refit() {
    if (Canvas* canvas = GetNode().GetOrNull<Canvas>()) canvas->FitToScreen();
}

}  // namespace tide

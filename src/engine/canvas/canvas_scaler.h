#pragma once

#include <optional>

#include "engine/canvas/canvas_component.h"

namespace tide {

constexpr Vec2 kDesignSize{1080, 1920};

/// The part of the screen that scaled canvases use: all of it, or its portrait middle in a window wider than a tablet.
Box2 PlayArea();

/// Measures a root canvas in design units instead of pixels. The whole design area stays visible on any screen: the
/// canvas grows taller or wider than the design, never smaller.
class CanvasScaler final : public CanvasComponent {
public:
    /// Screen pixels for each design unit.
    float Scale() const;
    /// Makes the width (0) or the height (1) equal the design's, or a blend. A choice made for one shape of screen
    /// could crop another, so it holds only until the screen is resized.
    void SetMatch(float heightShare);

    void Affect(BranchState& state) const override;

protected:
    void OnEnable() override { Refit(); }

private:
    void Refit();

    float m_heightShare = 0;
    std::optional<Box2> m_matchedArea;
};

}  // namespace tide

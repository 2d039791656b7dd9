#pragma once

#include "engine/canvas/canvas_component.h"

namespace tide {

/// Keeps its rect as wide or as tall as its content (a text, a group) needs. The rect grows away from its pivot.
class SizeFitter final : public CanvasComponent {
public:
    bool Fits(Axis axis) const { return axis == kAxisX ? m_width : m_height; }
    /// Part of a rebuild; others call `Layout::RebuildNow`.
    void Fit(Axis axis);

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { InvalidateLayout(); }
    void OnResized() override { InvalidateLayout(); }

private:
    bool m_width = false;
    bool m_height = false;
};

}  // namespace tide

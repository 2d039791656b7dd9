#pragma once

#include "engine/canvas/canvas_component.h"

namespace tide {

/// A node's own say in the group or size fitter that lays it out. Every length is unset while it is negative.
class LayoutItem final : public CanvasComponent {
public:
    /// An ignored node keeps its own place and size, as a backdrop inside a row does.
    bool IsIgnored() const { return m_ignored; }

    float PreferredLength(Axis axis) const override { return m_preferred[axis]; }
    /// `length` within the item's least and greatest.
    float Limited(Axis axis, float length) const;
    /// Its share of the room left over along a row or column.
    float Grow() const { return m_grow; }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { InvalidateGroup(); }
    void OnDisable() override { InvalidateGroup(); }

private:
    void InvalidateGroup();

    Vec2 m_preferred{kAnyLength};
    Vec2 m_min{kAnyLength};
    Vec2 m_max{kAnyLength};
    float m_grow = 0;
    bool m_ignored = false;
};

}  // namespace tide

#pragma once

#include "engine/canvas/layout_group.h"

namespace tide {

/// Puts its children in a line. A child keeps its own size, unless it has a `LayoutItem` or a `SizeFitter` that says
/// otherwise, or the line fits or stretches them all.
class LineLayout : public LayoutGroup {
public:
    float Gap() const { return m_gap; }

    float PreferredLength(Axis axis) const override;
    void Arrange(Axis axis) override;
    void Describe(Fields& fields) override;

protected:
    explicit LineLayout(Axis along) : m_along(along) {}

private:
    float LengthOf(const Rect& member, Axis axis) const;
    float GapsBetween(std::size_t count) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis m_along;
    float m_gap = 0;
    bool m_fitChildren = false;
    bool m_stretch = false;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(kAxisX) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(kAxisY) {}
};

}  // namespace tide

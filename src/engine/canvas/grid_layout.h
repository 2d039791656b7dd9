#pragma once

#include "engine/canvas/layout_group.h"

namespace tide {

/// Gives its children one size and sets them out in rows, from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vec2 CellSize() const { return m_cell; }
    Vec2 Gap() const { return m_gap; }

    float PreferredLength(Axis axis) const override;
    void Arrange(Axis axis) override;
    void Describe(Fields& fields) override;

private:
    /// The columns and rows that so many cells take up.
    glm::ivec2 ShapeFor(int count) const;
    float SpanOf(Axis axis, int cells) const;

    Vec2 m_cell{100};
    Vec2 m_gap{0};
    /// 0 means as many as fit.
    int m_columns = 0;
};

}  // namespace tide

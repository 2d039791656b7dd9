/*
 * Sets a group's members out in cells of one size, one axis per call. `ShapeFor` turns the member
 * count into columns and rows for both measuring and arranging. With no fixed column count the
 * shape depends on the group's present width, so the height is right only once the width is
 * settled.
 */
#include "engine/canvas/grid_layout.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(GridLayout);

float GridLayout::PreferredLength(Axis axis) const {
    return SpanOf(axis, ShapeFor(static_cast<int>(Members().size()))[axis]) + GetPadding().Along(axis);
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<Rect*> members = Members();
    const glm::ivec2 shape = ShapeFor(static_cast<int>(members.size()));
    const float start = StartOf(axis, SpanOf(axis, shape[axis]));
    int index = 0;
    for (Rect* member : members) {
        // Cells fill row by row: with 3 columns, index 5 is column 2 of row 1.
        const Vec2 cell(index % shape.x, index / shape.x);
        Place(*member, axis, start + cell[axis] * (m_cell[axis] + m_gap[axis]), m_cell[axis]);
        ++index;
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cell", m_cell);
    fields("gap", m_gap);
    fields("columns", m_columns);
}

glm::ivec2 GridLayout::ShapeFor(int count) const {
    // Without the slack, rounding would drop a column from a grid that is exactly wide enough.
    constexpr float kSlack = 0.01f;
    // A row of n cells has n - 1 gaps, so one gap is added to the room before dividing. Room of
    // 320 with cells of 100 and gaps of 10 gives 330 / 110, or 3 columns.
    const int most = m_columns > 0 ? m_columns : ToInt((Room(kAxisX) + m_gap.x + kSlack) / (m_cell.x + m_gap.x));
    // At least one column, even for an empty grid, because the count is divided by it here and in
    // `Arrange`.
    const int columns = std::max(std::min(most, count), 1);
    // Rows round up: 7 cells in 3 columns give (7 + 2) / 3 = 3.
    return {columns, (count + columns - 1) / columns};
}

float GridLayout::SpanOf(Axis axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (m_cell[axis] + m_gap[axis]) - m_gap[axis] : 0;
}

}  // namespace tide

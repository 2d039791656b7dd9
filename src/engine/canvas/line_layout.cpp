/*
 * Measures and places members in a single line, treating the axis along the line differently from
 * the one across it. `LengthOf` decides each member's length for both measuring and arranging.
 * Along the line, lengths and gaps add up and spare room goes to the members that grow; across it,
 * each member is aligned or stretched by itself.
 */
#include "engine/canvas/line_layout.h"

#include <algorithm>

#include "engine/canvas/layout.h"
#include "engine/canvas/layout_item.h"
#include "engine/canvas/size_fitter.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"

namespace tide {

TIDE_COMPONENT(RowLayout);
TIDE_COMPONENT(ColumnLayout);

namespace {

float GrowOf(const Rect& member) {
    const LayoutItem* item = RunningOn<LayoutItem>(member.GetNode());
    return item ? item->Grow() : 0;
}

}  // namespace

float LineLayout::PreferredLength(Axis axis) const {
    const std::vector<Rect*> members = Members();
    float length = axis == m_along ? GapsBetween(members.size()) : 0;
    for (const Rect* member : members) {
        const float own = LengthOf(*member, axis);
        // Members of 30 and 50 with a gap of 10 ask for 90 along the line but only 50 across it,
        // before padding.
        length = axis == m_along ? length + own : std::max(length, own);
    }
    return length + GetPadding().Along(axis);
}

void LineLayout::Arrange(Axis axis) {
    if (axis == m_along) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("gap", m_gap);
    fields("fitChildren", m_fitChildren);
    fields("stretch", m_stretch);
}

float LineLayout::LengthOf(const Rect& member, Axis axis) const {
    const Node& node = member.GetNode();
    const LayoutItem* item = RunningOn<LayoutItem>(node);
    const SizeFitter* fitter = RunningOn<SizeFitter>(node);
    // A child is asked for its preferred length only if the group, its own fitter or its item
    // calls for it; otherwise its rect keeps the size it has.
    const bool asked = m_fitChildren || (fitter && fitter->Fits(axis)) || (item && item->PreferredLength(axis) >= 0);
    const float preferred = asked ? Layout::PreferredLength(node, axis) : kAnyLength;
    if (preferred >= 0) return preferred;

    // The present length of one that grows is only what the last rebuild left over for it.
    const float own = axis == m_along && GrowOf(member) > 0 ? 0 : member.Size()[axis];
    return item ? item->Limited(axis, own) : own;
}

float LineLayout::GapsBetween(std::size_t count) const {
    // The count is unsigned, so without the test an empty line would wrap round to a huge number
    // of gaps.
    return count > 1 ? m_gap * static_cast<float>(count - 1) : 0;
}

void LineLayout::ArrangeAlong() {
    const std::vector<Rect*> members = Members();
    std::vector<float> lengths;
    float total = GapsBetween(members.size());
    float totalGrow = 0;
    for (const Rect* member : members) {
        total += lengths.emplace_back(LengthOf(*member, m_along));
        totalGrow += GrowOf(*member);
    }

    // In room of 300, members of 100 and 0 leave 200 spare; with grows of 1 and 3 they end at 150
    // each. A line that is already too long has no spare, and its members keep their lengths.
    const float spare = totalGrow > 0 ? std::max(Room(m_along) - total, 0.0f) : 0;
    // Once spare room is shared out the content fills the room exactly, so the alignment shows
    // only when nothing grows or the line is too long.
    float start = StartOf(m_along, total + spare);
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Testing `spare` also avoids dividing by a `totalGrow` of zero.
        const float length = lengths[i] + (spare > 0 ? spare * GrowOf(*members[i]) / totalGrow : 0);
        Place(*members[i], m_along, start, length);
        start += length + m_gap;
    }
}

void LineLayout::ArrangeAcross(Axis axis) {
    for (Rect* member : Members()) {
        // Stretching overrides the member's own length and limits on this axis.
        const float length = m_stretch ? Room(axis) : LengthOf(*member, axis);
        Place(*member, axis, StartOf(axis, length), length);
    }
}

}  // namespace tide

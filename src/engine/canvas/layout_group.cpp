/*
 * Holds what the groups share: reading padding and alignment from text, choosing the members, and
 * turning a start and a length into a rect's place. A group's `Arrange` takes `Members`, asks
 * `StartOf` where its content begins and calls `Place` for each member. Starts are measured from
 * the left or the top, growing downwards; only `Place` turns them into coordinates with y up.
 */
#include "engine/canvas/layout_group.h"

#include <stdexcept>

#include "engine/canvas/layout_item.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"

namespace tide {
namespace {

/// In reading order, three to a row.
constexpr std::string_view kGravityNames = "top-left top top-right left center right bottom-left bottom bottom-right";

}  // namespace

void ReadField(std::string_view text, Padding& padding, const FieldContext& context) {
    std::vector<float> numbers;
    ReadField(text, numbers, context);
    switch (numbers.size()) {
        case 1:
        // A single number is both front and back, so it serves both axes; "10 20" keeps 10 at the
        // left and right and 20 at the top and bottom.
        case 2: padding.before = padding.after = {numbers.front(), numbers.back()}; break;
        case 4: padding = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}}; break;
        default: throw std::runtime_error("expected one, two or four numbers");
    }
}

void ReadField(std::string_view text, Gravity& gravity, const FieldContext&) {
    const int place = detail::ReadEnum(text, kGravityNames);
    // The names form a 3 by 3 table: "right" is place 5, so column 2 of row 1, and its share is
    // (1, 0.5).
    gravity.share = Vec2(place % 3, place / 3) / 2.0f;
}

bool LayoutGroup::TakesPart(const Node& child) {
    if (!child.IsActive() || !child.RectOrNull() || child.IsDoomed()) return false;
    const LayoutItem* item = RunningOn<LayoutItem>(child);
    return !item || !item->IsIgnored();
}

std::vector<Rect*> LayoutGroup::Members() const {
    std::vector<Rect*> members;
    for (const auto& child : GetNode().ChildNodes()) {
        if (TakesPart(*child)) members.push_back(child->RectOrNull());
    }
    return members;
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", m_padding);
    fields("align", m_align);
}

float LayoutGroup::Room(Axis axis) const {
    return GetRect().Size()[axis] - m_padding.Along(axis);
}

float LayoutGroup::StartOf(Axis axis, float length) const {
    // Room of 300 for a length of 100, centred after a padding of 10, starts at 10 + 200 * 0.5 =
    // 110. Content longer than the room makes the spare negative, so centred content sticks out
    // equally at both ends.
    return m_padding.before[axis] + (Room(axis) - length) * m_align.share[axis];
}

void LayoutGroup::Place(Rect& member, Axis axis, float start, float length) {
    const Vec2 topLeft{0, 1};
    Vec2 size = member.Size();
    size[axis] = length;
    member.SetAnchors(topLeft, topLeft);
    // With both anchors on one point the size delta is the size itself, so the other axis keeps
    // the length read above.
    member.SetSizeDelta(size);

    Vec2 position = member.AnchoredPosition();
    const float pivot = member.Pivot()[axis];
    // The position is that of the pivot. For a start of 20, a length of 100 and a pivot of 0.25, x
    // is 45 and y is -95, since y runs up from the anchor at the top.
    position[axis] = axis == kAxisX ? start + length * pivot : -start - length * (1 - pivot);
    member.SetAnchoredPosition(position);
}

}  // namespace tide

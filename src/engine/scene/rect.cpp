#include "engine/scene/rect.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace tide {

TIDE_COMPONENT(Rect);

namespace {

/// Every change of any rect's anchors, pivot or size adds one. Not a slot: it only counts up, so that no count kept
/// beside a value is mistaken for a later one after a restart.
std::uint64_t g_reshapes = 0;

}  // namespace

/// Changes with every change of a rect and of the shape of a tree, which are all that an anchor point depends on.
std::uint64_t Rect::Reshapes() {
    return g_reshapes + Node::ShapeChanges();
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    if (min == m_anchorMin && max == m_anchorMax) return;
    m_anchorMin = min;
    m_anchorMax = max;
    Reshaped();
}

void Rect::SetPivot(Vec2 pivot) {
    if (std::exchange(m_pivot, pivot) != pivot) Reshaped();
}

Vec2 Rect::AnchoredPosition() const {
    return GetNode().AnchoredPosition();
}

void Rect::SetAnchoredPosition(Vec2 position) {
    GetNode().SetAnchoredPosition(position);
}

void Rect::SetSizeDelta(Vec2 delta) {
    if (std::exchange(m_sizeDelta, delta) != delta) Reshaped();
}

Vec2 Rect::Size() const {
    return m_sizeDelta + AnchorSpan();
}

void Rect::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorSpan());
}

void Rect::SetSizeAlong(int axis, float size) {
    Vec2 delta = m_sizeDelta;
    delta[axis] = size - AnchorSpan()[axis];
    SetSizeDelta(delta);
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
    SetAnchoredPosition(min + (max - min) * m_pivot);
    SetSizeDelta(max - min);
}

Box2 Rect::LocalBox() const {
    const Vec2 size = Size();
    return {-m_pivot * size, (1.0f - m_pivot) * size};
}

std::array<Vec3, 4> Rect::WorldCorners() const {
    const auto [min, max] = LocalBox();
    const Node& node = GetNode();
    return {node.ToWorld({min, 0}), node.ToWorld({min.x, max.y, 0}), node.ToWorld({max, 0}),
            node.ToWorld({max.x, min.y, 0})};
}

Vec2 Rect::AnchorPoint() const {
    const std::uint64_t version = Reshapes();
    if (m_anchorPointAt == version) return m_anchorPoint;
    const Rect* parent = ParentRect();
    m_anchorPoint =
        parent ? parent->Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot - parent->m_pivot) : Vec2(0);
    m_anchorPointAt = version;
    return m_anchorPoint;
}

void Rect::Describe(Fields& fields) {
    fields("anchorMin", m_anchorMin);
    fields("anchorMax", m_anchorMax);
    fields("pivot", m_pivot);
    fields("sizeDelta", m_sizeDelta);
}

const Rect* Rect::ParentRect() const {
    return GetNode().m_parent ? GetNode().m_parent->m_rect : nullptr;
}

Vec2 Rect::AnchorSpan() const {
    const Rect* parent = IsStretched() ? ParentRect() : nullptr;
    return parent ? parent->Size() * (m_anchorMax - m_anchorMin) : Vec2(0);
}

void Rect::Reshaped() {
    ++g_reshapes;
    GetNode().MarkMoved();
    GetNode().NotifyResized();
    if (Node* parent = GetNode().ParentNode()) parent->NotifyChildrenChanged();
}

}  // namespace tide

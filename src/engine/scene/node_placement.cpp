// The geometry of `Node`; its tree and life cycle are in node.cpp.
#include "engine/scene/node.h"
#include "engine/scene/rect.h"

namespace tide {

Vec3 Node::LocalPosition() const {
    return m_rect ? m_position + Vec3(m_rect->AnchorPoint(), 0) : m_position;
}

void Node::SetLocalPosition(Vec3 position) {
    if (m_rect) position -= Vec3(m_rect->AnchorPoint(), 0);
    if (std::exchange(m_position, position) != position) MarkMoved();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (position == AnchoredPosition()) return;
    m_position = Vec3(position, m_position.z);
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    if (std::exchange(m_rotation, rotation) != rotation) MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_scale, scale) != scale) MarkMoved();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

Quat Node::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(m_parent ? glm::normalize(glm::inverse(m_parent->Rotation()) * rotation) : rotation);
}

Vec3 Node::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

namespace {

// Not slots: they only ever count up, so that no value stamped on a node is mistaken for a later one after a restart.
/// Every move of any node adds one.
std::uint64_t g_moves = 1;
/// Each world matrix worked out takes the next.
std::uint64_t g_worldVersions = 0;

}  // namespace

const Mat4& Node::WorldMatrix() const {
    // A move marks the moved node alone, and a child finds out from its parent's version when asked: a walker that
    // steps would otherwise visit every node of its figure in each frame, and those are seldom in the cache then.
    if (m_checkedAt == g_moves) return m_world;
    const Mat4* parentWorld = m_parent ? &m_parent->WorldMatrix() : nullptr;
    const std::uint64_t parentVersion = m_parent ? m_parent->m_worldVersion : 0;
    if (std::exchange(m_moved, false) || parentVersion != m_parentVersion) {
        Mat4 local = glm::mat4_cast(m_rotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= m_scale[axis];
        local[3] = Vec4(LocalPosition(), 1);
        m_world = parentWorld ? *parentWorld * local : local;
        m_worldVersion = ++g_worldVersions;
        m_parentVersion = parentVersion;
    }
    m_checkedAt = g_moves;
    return m_world;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // Step by step rather than by the inverse matrix, which a flat or collapsed node does not have.
    const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(m_rotation) * (inParent - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) point[axis] = m_scale[axis] == 0 ? 0 : point[axis] / m_scale[axis];
    return point;
}

void Node::MarkMoved() {
    m_moved = true;
    ++g_moves;
}

}  // namespace tide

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

const Mat4& Node::WorldMatrix() const {
    if (std::exchange(m_worldStale, false)) {
        Mat4 local = glm::mat4_cast(m_rotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= m_scale[axis];
        local[3] = Vec4(LocalPosition(), 1);
        m_world = m_parent ? m_parent->WorldMatrix() * local : local;
    }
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
    if (std::exchange(m_worldStale, true)) return;
    for (const auto& child : m_children) child->MarkMoved();
}

}  // namespace tide

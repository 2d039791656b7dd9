#include "engine/scene/node_local_space.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace tide {

Vec3 LocalSpace::ToLocal(const Node& node, Vec3 worldPoint) {
    if (const std::uint64_t version = node.WorldVersion(); version != m_version) {
        Copy(node);
        m_version = version;
    }
    Vec3 point = worldPoint;
    for (const Step& step : m_steps) {
        point = step.unturn * (point - step.offset);
        for (int axis = 0; axis < 3; ++axis) point[axis] = step.scale[axis] == 0 ? 0 : point[axis] / step.scale[axis];
    }
    return point;
}

void LocalSpace::Copy(const Node& node) {
    m_steps.clear();
    for (const Node* level = &node; level; level = level->m_parent) {
        m_steps.push_back({glm::conjugate(level->LocalRotation()), level->LocalPosition(), level->LocalScale()});
    }
    std::ranges::reverse(m_steps);
}

}  // namespace tide

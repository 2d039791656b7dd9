#include "engine/scene/node_local_space.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace tide {
namespace {

bool HasZeroBelowNought(Vec3 point) {
    return (point.x == 0 && std::signbit(point.x)) || (point.y == 0 && std::signbit(point.y)) ||
           (point.z == 0 && std::signbit(point.z));
}

}  // namespace

Vec3 LocalSpace::ToLocal(const Node& node, Vec3 worldPoint) {
    if (const std::uint64_t version = node.WorldVersion(); version != m_version) {
        Copy(node);
        m_version = version;
    }
    Vec3 point = worldPoint;
    for (const Step& step : m_steps) {
        point -= step.offset;
        // Turned by nothing, a finite point gains a zero on each axis, which changes only a zero below nought (an
        // infinite one would become not a number; no placement lies that far out).
        if (step.turned || HasZeroBelowNought(point)) point = step.unturn * point;
        if (step.scaled) {
            for (int axis = 0; axis < 3; ++axis) {
                point[axis] = step.scale[axis] == 0 ? 0 : point[axis] / step.scale[axis];
            }
        }
    }
    return point;
}

void LocalSpace::Copy(const Node& node) {
    m_steps.clear();
    for (const Node* level = &node; level; level = level->m_parent) {
        const Quat unturn = glm::conjugate(level->LocalRotation());
        const Vec3 scale = level->LocalScale();
        // A division by one gives the same bits; so does the turn by nothing, unless an axis holds a zero below nought.
        const bool turned = unturn.w != 1 || unturn.x != 0 || unturn.y != 0 || unturn.z != 0;
        m_steps.push_back({unturn, level->LocalPosition(), scale, turned, scale != Vec3(1)});
    }
    std::ranges::reverse(m_steps);
}

}  // namespace tide

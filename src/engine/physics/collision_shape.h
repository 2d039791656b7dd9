#pragma once

// Private to this folder: it includes the physics library.

#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/core/maths.h"
#include "engine/scene/node.h"

namespace tide {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// The node's rotation, placed at a point of its own space.
inline btTransform PoseOf(const Node& node, Vec3 localPoint) {
    const Quat rotation = node.Rotation();
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(node.ToWorld(localPoint)));
}

/// A collider's shape in the library's terms, with the node's scale applied.
struct CollisionShape {
    /// The library pads every shape; its default would be visible on things the size of a shell.
    static constexpr float kMargin = 0.004f;

    /// What a mesh shape reads its triangles from.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    /// The shape's origin in the node's space.
    Vec3 center{0};
};

}  // namespace tide

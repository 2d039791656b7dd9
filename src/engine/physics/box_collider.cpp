/*
 * Builds the physics box from the size and the node's world scale.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/collision_shape.h"
#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(BoxCollider);

std::unique_ptr<CollisionShape> BoxCollider::MakeShape(bool) const {
    // A mirrored scale would give negative halves, and a flat box needs at least the margin as its
    // half thickness.
    const Vec3 half = glm::max(glm::abs(m_size * GetNode().WorldScale()) * 0.5f, CollisionShape::kMargin);
    auto result = std::make_unique<CollisionShape>();
    result->shape = std::make_unique<btBoxShape>(ToBullet(half));
    result->shape->setMargin(CollisionShape::kMargin);
    // Left unscaled, since `PoseOf` takes it through the node's matrix.
    result->center = m_center;
    return result;
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", m_center);
    fields("size", m_size);
}

}  // namespace tide

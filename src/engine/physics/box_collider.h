/*
 * Describes a box whose local bounds are its exact shape, so the ray test in `Collider` does all
 * the work.
 */
#pragma once

#include "engine/physics/collider.h"

namespace tide {

/// A box in its node's space: `<With.BoxCollider size="1 0.5 1" center="0 0.25 0"/>`.
class BoxCollider final : public Collider {
public:
    Vec3 Center() const { return m_center; }
    Vec3 Size() const { return m_size; }

    Box3 LocalBounds() const override { return {m_center - m_size * 0.5f, m_center + m_size * 0.5f}; }
    std::unique_ptr<CollisionShape> MakeShape(bool movable) const override;
    void Describe(Fields& fields) override;

private:
    std::optional<LocalHit> Intersect(Vec3, Vec3, const std::optional<LocalHit>& boundsHit) const override {
        // Empty when the ray starts inside the box, which then counts as no hit.
        return boundsHit;
    }

    Vec3 m_center{0};
    Vec3 m_size{1};
};

}  // namespace tide

#pragma once

#include <memory>
#include <optional>

#include "engine/core/roster.h"
#include "engine/physics/ray_cast.h"
#include "engine/scene/component.h"

namespace tide {

struct CollisionShape;

/// An axis-aligned box in space.
struct Box3 {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    bool Touches(const Box3& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
};

/// A shape that rays hit and bodies rest on. A trigger stops nothing; it tells the `TriggerListener`s on its node
/// what has come to touch it.
class Collider : public Component {
public:
    static Roster<Collider>& Running();

    bool IsTrigger() const { return m_trigger; }
    void SetTrigger(bool trigger);

    virtual Box3 LocalBounds() const = 0;
    Box3 WorldBounds() const;
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const;

    /// The shape at the node's present scale, for the physics step. `movable` asks for one that a body can have.
    virtual std::unique_ptr<CollisionShape> MakeShape(bool movable) const = 0;
    /// Changes whenever a shape made earlier is out of date for a reason other than scale.
    virtual std::uint64_t Revision() const { return m_revision; }

    void Describe(Fields& fields) override;

protected:
    /// Where a segment in the node's space first meets the shape.
    struct LocalHit {
        float fraction;
        Vec3 normal;
        int triangle = -1;
    };

    /// `boundsHit` is where the segment enters the bounds, unless it starts inside them.
    virtual std::optional<LocalHit> Intersect(Vec3 from, Vec3 to, const std::optional<LocalHit>& boundsHit) const = 0;
    void ShapeChanged() { ++m_revision; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_trigger = false;
    std::uint64_t m_revision = 0;
};

/// For a component on the node of a trigger collider.
class TriggerListener {
public:
    /// Called in the physics step when a collider begins to touch the trigger, also when either has just appeared.
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~TriggerListener() = default;
};

}  // namespace tide

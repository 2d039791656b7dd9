/*
 * Keeps the roster of running colliders and does the part of a ray test that all shapes share.
 * `Raycast` takes the ray into the node's space, clips it to the local bounds, lets `Intersect`
 * search the remaining stretch and takes the hit back to the world.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "platform/slot.h"

namespace tide {
namespace {

Slot<Roster<Collider>> g_running;

}  // namespace

Roster<Collider>& Collider::Running() {
    return *g_running;
}

void Collider::SetTrigger(bool trigger) {
    m_trigger = trigger;
    ShapeChanged();
}

Box3 Collider::WorldBounds() const {
    const Box3 local = LocalBounds();
    const Mat4& world = GetNode().WorldMatrix();
    Vec3 reach(0);
    // Each box axis adds its full extent, whichever way it points. A cube with half size 1, turned
    // 45 degrees about y, reaches 0.71 + 0.71 = 1.41 along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(world[axis])) * (local.Size()[axis] / 2);
    const Vec3 center = TransformPoint(world, local.Center());
    return {center - reach, center + reach};
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    const Mat4& world = GetNode().WorldMatrix();
    if (glm::determinant(glm::mat3(world)) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(world);
    const Vec3 origin = TransformPoint(toLocal, ray.origin);
    // Not normalised, so a distance along the ray means the same in both spaces.
    const Vec3 step = glm::mat3(toLocal) * ray.direction;

    // Clip the ray to the bounds, slab by slab. Searching only that stretch also keeps a long ray precise.
    const Box3 bounds = LocalBounds();
    float enter = 0;
    float leave = maxDistance;
    std::optional<LocalHit> boundsHit;
    for (int axis = 0; axis < 3; ++axis) {
        if (step[axis] == 0) {
            if (origin[axis] < bounds.min[axis] || origin[axis] > bounds.max[axis]) return std::nullopt;
            continue;
        }
        const auto [near, far] = std::minmax(
            {(bounds.min[axis] - origin[axis]) / step[axis], (bounds.max[axis] - origin[axis]) / step[axis]});
        leave = std::min(leave, far);
        // A ray that starts inside the bounds never gets past this, which leaves `boundsHit`
        // empty.
        if (near <= enter) continue;
        enter = near;
        boundsHit = LocalHit{0, Vec3(0)};
        boundsHit->normal[axis] = step[axis] > 0 ? -1 : 1;
    }
    if (enter > leave) return std::nullopt;

    // A flat mesh has flat bounds; the segment needs some length to cross it.
    constexpr float kSlack = 0.01f;
    const float start = std::max(enter - kSlack, 0.0f);
    const float length = leave + kSlack - start;
    // With `enter` 5 and `leave` 7 the stretch runs from 4.99 to 7.01, and the fraction is 0.01 /
    // 2.02.
    if (boundsHit) boundsHit->fraction = (enter - start) / length;
    const std::optional<LocalHit> hit = Intersect(origin + step * start, origin + step * (start + length), boundsHit);
    if (!hit) return std::nullopt;

    const float distance = start + hit->fraction * length;
    // The transposed inverse keeps the normal at right angles to the surface under uneven scale.
    const Vec3 normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * hit->normal);
    return RayHit{const_cast<Collider*>(this), GetNode(), ray.At(distance), normal, distance, hit->triangle};
}

void Collider::Describe(Fields& fields) {
    fields("trigger", m_trigger);
}

void Collider::OnEnable() {
    g_running->Add(*this);
}

void Collider::OnDisable() {
    g_running->Remove(*this);
}

}  // namespace tide

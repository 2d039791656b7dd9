/*
 * Casts a ray by asking each running collider of the chosen layers in turn, then sorts the hits by
 * distance; the single cast takes the front of that list and so costs as much as the full one.
 */
#include "engine/physics/ray_cast.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace tide::Physics {

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layers) {
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layers) {
    std::vector<RayHit> hits;
    Collider::Running().ForEach([&](Collider& collider) {
        if (!collider.GetNode().IsInLayers(layers)) return;
        if (auto hit = collider.Raycast(ray, std::min(maxDistance, kUnbounded))) hits.push_back(std::move(*hit));
    });
    // Stable, so hits at equal distance keep the order in which the colliders were visited.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

}  // namespace tide::Physics

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace tide {

class Collider;
class Node;

struct RayHit {
    Ref<Collider> collider;
    Ref<Node> node;
    Vec3 point{0};
    /// Faces the ray.
    Vec3 normal{0};
    float distance = 0;
    /// Which triangle of a mesh collider; -1 for a box.
    int triangle = -1;
};

/// Ray casts meet every running collider, triggers too, where it is at this very moment. Each collider is hit at most
/// once, and a box not at all from inside.
namespace Physics {

constexpr float kUnbounded = 1e4f;
constexpr std::uint32_t kAllLayers = ~0u;

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kUnbounded, std::uint32_t layers = kAllLayers);
/// Nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kUnbounded, std::uint32_t layers = kAllLayers);

}  // namespace Physics
}  // namespace tide

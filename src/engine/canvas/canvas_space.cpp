/*
 * Converts between screen pixels, world points and a node's own plane, by way of the camera of the
 * nearest canvas on or above the node. Without a camera the world is the screen itself, so points
 * pass through unchanged and a ray starts at its pixel.
 */
#include "engine/canvas/canvas_space.h"

#include <cmath>
#include <optional>

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"

namespace tide {
namespace {

Vec2 ToScreen(const Camera* camera, Vec3 worldPoint) {
    return Vec2(camera ? camera->WorldToScreen(worldPoint) : worldPoint);
}

}  // namespace

Ref<Camera> CameraOf(const Node& node) {
    // Without a cast for each component on the way, since drawing asks for every canvas in every frame.
    for (const Node* above = &node; above; above = above->ParentNode()) {
        for (const auto& component : above->Components()) {
            // The nearest canvas will do, since `GetCamera` passes the question on to the root.
            if (const Canvas* canvas = component->AsCanvas()) return canvas->GetCamera();
        }
    }
    return nullptr;
}

Vec2 ScreenPosition(const Node& node) {
    return ToScreen(CameraOf(node).Get(), node.Position());
}

Box2 ScreenBox(const Rect& rect) {
    return ScreenBox(rect.LocalBox(), rect.GetNode().WorldMatrix(), CameraOf(rect.GetNode()).Get());
}

Box2 ScreenBox(const Box2& local, const Mat4& localToWorld, const Camera* camera) {
    // Built once here and used for all four corners.
    const std::optional<Camera::ScreenMap> map = camera ? std::optional(camera->MapToScreen()) : std::nullopt;
    return ScreenBox(local, localToWorld, map ? &*map : nullptr);
}

Box2 ScreenBox(const Box2& local, const Mat4& localToWorld, const Camera::ScreenMap* map) {
    const auto project = [&](Vec2 corner) {
        const Vec3 world = TransformPoint(localToWorld, Vec3(corner, 0));
        return Vec2(map ? (*map)(world) : world);
    };
    const Vec2 first = project(local.min);
    // Starts as a single point and grows to take in every corner, since a turned or tilted rect
    // may have its extremes at any of them.
    Box2 box{first, first};
    for (const Vec2& corner : {Vec2(local.min.x, local.max.y), local.max, Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = project(corner);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

Vec3 ScreenToWorld(const Node& node, Vec2 screenPosition) {
    constexpr float kEdgeOn = 1e-6f;
    const Ray ray = CanvasRay(CameraOf(node).Get(), screenPosition);
    const Vec3 normal = node.Forward();
    const float approach = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane meets it extremely far away or not at all, so the node's
    // own position is given instead of dividing by nearly zero.
    if (std::abs(approach) < kEdgeOn) return node.Position();
    return ray.At(glm::dot(node.Position() - ray.origin, normal) / approach);
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPosition) {
    return Vec2(node.ToLocal(ScreenToWorld(node, screenPosition)));
}

Vec2 ProjectToLocal(const Node& node, const Camera& seenBy, Vec3 worldPoint) {
    // Goes out to pixels through `seenBy` and back in through the node's own camera, so the two
    // may differ.
    return ScreenToLocal(node, ToScreen(&seenBy, worldPoint));
}

bool ContainsScreenPoint(const Rect& rect, Vec2 screenPosition) {
    return RayMeets(rect, CanvasRay(CameraOf(rect.GetNode()).Get(), screenPosition));
}

Ray CanvasRay(const Camera* camera, Vec2 screenPosition) {
    return camera ? camera->ScreenRay(screenPosition) : Ray{Vec3(screenPosition, 0)};
}

bool RayMeets(const Rect& rect, const Ray& ray) {
    // Solves for the point along the node's own x and y, which is far cheaper than inverting its placement.
    const Mat4& world = rect.GetNode().WorldMatrix();
    // Crossing the ray with one axis leaves a vector that measures only the share along the other.
    // With axes (2, 0, 0) and (0, 1, 0), a ray along z and an offset of (6, 4, 0), `area` is 2 and
    // the point is (6, 8) / 2 = (3, 4).
    const Vec3 alongX = glm::cross(Vec3(world[1]), ray.direction);
    const Vec3 alongY = glm::cross(ray.direction, Vec3(world[0]));
    const float area = glm::dot(Vec3(world[0]), alongX);
    const Vec3 offset = ray.origin - Vec3(world[3]);
    // `area` is 0 when the ray runs within the plane or the node is scaled flat; that is a miss,
    // settled before the division.
    return area != 0 && rect.LocalBox().Contains(Vec2(glm::dot(offset, alongX), glm::dot(offset, alongY)) / area);
}

}  // namespace tide

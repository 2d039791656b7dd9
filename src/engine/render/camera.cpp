/*
 * Turns a camera's settings and its node's placement into matrices, screen positions and rays, and
 * keeps the roster of enabled cameras from which the main one and the drawing order are found.
 * Projection and conversions take their size from the target or else the display at the time of
 * the call, so they follow a resize. Only the map to the screen is cached.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/roster.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "platform/display.h"
#include "platform/slot.h"

namespace tide {
namespace {

Slot<Roster<Camera>> g_cameras;

// Keeps the image of a point beside a perspective camera finite.
constexpr float kLeastHalfHeight = 1e-6f;

}  // namespace

TIDE_ENUM(ClearMode, "color depth nothing");
TIDE_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    g_cameras->ForEach([&](Camera& camera) {
        if (!main && camera.GetNode().Tag() == kMainTag) main = camera;
    });
    return main;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras;
    g_cameras->ForEach([&](Camera& camera) { cameras.emplace_back(camera); });
    // False sorts before true, which puts cameras with a target first; those equal in both keys
    // keep the roster's order.
    std::ranges::stable_sort(cameras, {},
                             [](const Ref<Camera>& camera) { return std::pair(!camera->m_target, camera->m_depth); });
    return cameras;
}

bool Camera::Shows(const Node& node) const {
    return node.IsInLayers(m_layers.bits);
}

Vec2 Camera::PixelSize() const {
    return m_target ? m_target->Size() : Vec2(Display::Size());
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

float Camera::HalfHeightAt(float distance) const {
    // With a field of view of 60 degrees, the half height at distance 10 is 10 * tan(30 degrees),
    // about 5.77; an orthographic view is equally high at each distance.
    return m_orthographic ? m_halfHeight : distance * std::tan(glm::radians(m_fieldOfView) / 2);
}

Mat4 Camera::WorldToView() const {
    return glm::translate(glm::mat4_cast(glm::inverse(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::Projection() const {
    if (!m_orthographic) return glm::perspective(glm::radians(m_fieldOfView), Aspect(), m_near, m_far);
    const float halfWidth = m_halfHeight * Aspect();
    return glm::ortho(-halfWidth, halfWidth, -m_halfHeight, m_halfHeight, m_near, m_far);
}

Viewpoint Camera::GetViewpoint() const {
    // In homogeneous form: w is 0 for a direction, shared by the whole orthographic view, and 1
    // for a position.
    const Vec4 eye = m_orthographic ? Vec4(-GetNode().Forward(), 0) : Vec4(GetNode().Position(), 1);
    return {Projection() * WorldToView(), eye, 2 * HalfHeightAt(1) / PixelSize().y};
}

Vec3 Camera::ScreenMap::Viewport(Vec3 world) const {
    const Vec3 view = toView * (world - eye);
    // With a tangent of 1 and a depth of 10, `half` is 10; on a square picture a point 5 to the
    // right lands at 5 / 10 * 0.5 + 0.5 = 0.75. Behind the camera `half` is negative and mirrors
    // the point, which the negative z of the result shows.
    float half = orthographic ? halfHeight : view.z * tangent;
    if (std::abs(half) < kLeastHalfHeight) half = kLeastHalfHeight;
    return {Vec2(view) / (Vec2(pixels.x / pixels.y, 1) * half) * 0.5f + 0.5f, view.z};
}

Camera::ScreenMap Camera::MapToScreen() const {
    // The version names the node's whole placement in the world, its rotation included.
    const std::uint64_t placement = GetNode().WorldVersion();
    const Vec2 pixels = PixelSize();
    if (placement != m_mapPlacement || pixels != m_map.pixels || m_orthographic != m_map.orthographic ||
        m_halfHeight != m_map.halfHeight || m_fieldOfView != m_mapFieldOfView) {
        m_map = {.toView = glm::inverse(GetNode().Rotation()),
                 .eye = GetNode().Position(),
                 .pixels = pixels,
                 .orthographic = m_orthographic,
                 .halfHeight = m_halfHeight,
                 .tangent = std::tan(glm::radians(m_fieldOfView) / 2)};
        m_mapPlacement = placement;
        // Held apart from the map, which keeps only the tangent.
        m_mapFieldOfView = m_fieldOfView;
    }
    return m_map;
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    // Undoes `Viewport`: 0.75 becomes 0.5, half of the way from the middle to the edge, and is
    // then scaled to the view's size at that distance.
    const Vec2 across = (Vec2(viewport) * 2.0f - 1.0f) * Vec2(Aspect(), 1) * HalfHeightAt(viewport.z);
    return GetNode().Position() + GetNode().Rotation() * Vec3(across, viewport.z);
}

Ray Camera::ScreenRay(Vec2 screen) const {
    // Joining a point on the near plane to one on the far plane serves both projections:
    // perspective rays spread, orthographic ones run parallel.
    const Vec3 origin = ScreenToWorld({screen, m_near});
    return {origin, Normalized(ScreenToWorld({screen, m_far}) - origin)};
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", m_fieldOfView);
    fields("orthographic", m_orthographic);
    fields("halfHeight", m_halfHeight);
    fields("near", m_near);
    fields("far", m_far);
    fields("depth", m_depth);
    fields("clear", m_clear);
    fields("background", m_background);
    fields("layers", m_layers);
    fields("target", m_target);
}

void Camera::OnRead() {
    // Equal planes would make the projection divide by zero, and a perspective near of 0 would
    // give all points the same depth.
    if (m_far <= m_near) throw std::runtime_error("a camera's far must be beyond its near");
    if (!m_orthographic && m_near <= 0) throw std::runtime_error("a perspective camera's near must be above 0");
}

void Camera::OnEnable() {
    g_cameras->Add(*this);
}

void Camera::OnDisable() {
    g_cameras->Remove(*this);
}

}  // namespace tide

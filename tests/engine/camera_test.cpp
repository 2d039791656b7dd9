/*
 * Checks how a camera maps between world, viewport and screen, and which camera counts as the main
 * one. Cameras are built from template markup, so each test states just the attributes it needs.
 * Expected points are worked out by hand, or compared with the matrix the camera gives for
 * drawing. The display size is shared state, so tests that depend on it set it themselves.
 */
#include "engine/render/camera.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "platform/display.h"

namespace tide {
namespace {

Ref<Camera> MakeCamera(const std::string& attributes) {
    return Template::Parse("<Camera " + attributes + "/>")->Instantiate()->Get<Camera>();
}

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_LT(glm::distance(actual, expected), tolerance) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Camera, PerspectiveScreenStartsAtTheBottomLeft) {
    Display::SetSize({200, 400});
    const Ref<Camera> camera = MakeCamera(R"(pos="1 2 3" scale="7" fieldOfView="90")");
    // At depth 10 a 90 degree view reaches 10 up and, on a screen half as wide as high, 5
    // sideways. The point 5 right and 10 up of the centre is thus the top right corner. The scale
    // of 7 must not count.
    ExpectNear(camera->WorldToScreen({1, 2, 13}), {100, 200, 10});
    ExpectNear(camera->WorldToScreen({6, 12, 13}), {200, 400, 10});
    ExpectNear(camera->ViewportToWorld({0, 0, 2}), {0, 0, 5});
    EXPECT_LT(camera->WorldToScreen({1, 2, 0}).z, 0);
    // This point has depth 0, where dividing by the depth would give infinity.
    EXPECT_TRUE(std::isfinite(camera->WorldToScreen({2, 2, 3}).x));
}

TEST(Camera, OrthographicRaysAreParallelAndFollowTheTarget) {
    const Ref<Camera> camera = MakeCamera(R"(orthographic="true" halfHeight="4" near="1")");
    camera->SetTarget(Texture::Target(200, 100));
    // The target is twice as wide as high, so a half height of 4 gives a half width of 8. Pixels
    // are those of the target, not of the display.
    ExpectNear(camera->ScreenToWorld({200, 0, 0}), {8, -4, 0});
    const Ray ray = camera->ScreenRay({0, 100});
    ExpectNear(ray.origin, {-8, 4, 1});
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST(Camera, TheLevelViewLooksDownTheBeachWithXToTheLeft) {
    const Ref<Camera> camera = MakeCamera(R"(pos="0 2 0" rot="148 0 -180" fieldOfView="40")");
    const Vec3 point(0.5f, 0, -4.2f);
    const Vec3 viewport = camera->WorldToViewport(point);
    // The point has a positive x but appears left of the middle.
    EXPECT_LT(viewport.x, 0.5f);
    EXPECT_GT(viewport.y, 0.5f);

    const Ray ray = camera->ScreenRay(camera->WorldToScreen(point));
    // The point lies at height 0, so the ray is followed to where it crosses that height.
    ExpectNear(ray.At(-ray.origin.y / ray.direction.y), point);
    const Vec4 clip = camera->GetViewpoint().worldToClip * Vec4(point, 1);
    // Clip space runs from -1 to 1 and the viewport from 0 to 1; w carries the depth.
    ExpectNear({Vec2(clip) / clip.w * 0.5f + 0.5f, clip.w}, viewport);
}

TEST(Camera, ItsScreenMapFollowsEveryChangeToTheCameraAndWhatItHangsFrom) {
    Display::SetSize({200, 400});
    const Ref<Node> rig =
        Template::Parse(R"(<Node pos="0 1 0"><Camera name="Eye" pos="0 0 -10"/></Node>)")->Instantiate();
    Camera& camera = *rig->FindDescendant("Eye")->Get<Camera>();
    const Vec3 point(1, 2, 3);
    // The map is kept between asks; the projection is worked out afresh each time.
    const auto agreed = [&] {
        const Vec4 clip = camera.GetViewpoint().worldToClip * Vec4(point, 1);
        const Vec2 viewport(camera.WorldToViewport(point));
        ExpectNear(Vec3(viewport, 0), Vec3(Vec2(clip) / clip.w * 0.5f + 0.5f, 0));
        return viewport;
    };
    // The changes add up, so their order matters. The field of view comes before the orthographic
    // switch, after which it has no effect, and the display is resized before a target takes its
    // place.
    const std::function<void()> changes[] = {
        [&] {
            rig->SetLocalPosition({0, 2, 0});
        },
        [&] {
            rig->SetLocalEuler({0, 20, 0});
        },
        [&] {
            camera.GetNode().SetLocalEuler({10, 0, 0});
        },
        [&] {
            camera.GetNode().SetLocalPosition({0, 0, -12});
        },
        [&] { camera.SetFieldOfView(40); },
        [&] {
            Display::SetSize({400, 400});
        },
        [&] { camera.SetTarget(Texture::Target(300, 100)); },
        [&] { camera.SetOrthographic(true); },
    };
    for (const auto& change : changes) {
        const Vec2 before = agreed();
        change();
        // A map kept too long would fail twice: against the matrix inside agreed, and here by not
        // having moved.
        EXPECT_NE(agreed(), before);
    }
}

TEST(Camera, TheMainOneIsTaggedAndRunning) {
    MakeCamera("");
    EXPECT_FALSE(Camera::Main());
    const Ref<Camera> tagged = MakeCamera(R"(tag="MainCamera")");
    EXPECT_EQ(Camera::Main(), tagged);
    // The tag alone is not enough; a disabled camera no longer counts.
    tagged->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace tide

/*
 * Checks ray casts, triggers, falling bodies and splines on small scenes built from templates. Ray
 * queries are made straight after a change, with no frame between, whereas triggers and bodies
 * need RunSeconds to step the simulation. Splines keep the points they have read for the length of
 * a frame, so most of their tests read once, change something, run a frame and read again.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/frame.h"
#include "engine/paths/spline.h"
#include "engine/physics/body.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/rect.h"
#include "engine/scene/template.h"

namespace tide {
namespace {

using testing::ElementsAre;

Ref<Node> Make(std::string_view xml) {
    return Template::Parse(xml)->Instantiate();
}

/// A path from the origin through `bend` to `end`.
Ref<Node> PathOfThree(std::string_view bend, std::string_view end) {
    return Make(fmt::format(
        R"(<Spline><Node name="start"/><Node name="bend" pos="{}"/><Node name="end" pos="{}"/></Spline>)", bend, end));
}

// Steps of 0.02 make 50 frames a second; 0.1 seconds is 5 frames.
void RunSeconds(float seconds) {
    for (int i = 0; i < ToInt(seconds * 50); ++i) RunFrame(0.02);
}

// Keeps the names in order of arrival, with repeats, so a visitor reported twice would show up
// twice.
class Doorbell final : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override { visitors.push_back(other.GetNode().Name()); }

    std::vector<std::string> visitors;
};

// Makes the type known by name, which lets the template below contain a <Doorbell> element.
TIDE_COMPONENT(Doorbell);

TEST(Physics, RaysMeetBoxesWhereTheyAreNowNearestFirst) {
    const Ref<Node> world = Make(R"(
        <Node>
          <BoxCollider name="far" pos="0 0 10" scale="4" layer="8"/>
          <BoxCollider name="turned" pos="0 0 5" rot="0 45 0" trigger="true"/>
          <BoxCollider name="around" scale="2"/>
        </Node>)");
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    const std::vector<RayHit> hits = Physics::RaycastAll(ray);
    // Three boxes lie on the ray but "around" encloses its origin and is not reported. The trigger
    // is.
    ASSERT_EQ(hits.size(), 2u);
    // Turned by 45 degrees, the unit box points an edge at the ray, half a diagonal or about 0.707
    // before its centre.
    EXPECT_NEAR(hits[0].distance, 5 - std::sqrt(0.5f), 1e-3);
    // The far box is 4 deep around z = 10, so its near face is at 8.
    EXPECT_NEAR(hits[1].point.z, 8, 1e-3);
    EXPECT_NEAR(hits[1].normal.z, -1, 1e-3);
    // The nearest hit is at about 4.29, just out of reach.
    EXPECT_FALSE(Physics::Raycast(ray, 4));
    EXPECT_EQ(Physics::Raycast(ray, 100, 1 << 8)->node->Name(), "far");

    world->FindChild("turned")->SetPosition({3, 0, 5});
    world->FindChild("far")->Get<Collider>()->SetEnabled(false);
    // No frame has run since the two changes, so the query has to see the new position and the
    // disabled collider by itself.
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST(Physics, ARayReportsTheTriangleOfAMeshAsRewritten) {
    const Ref<Node> node = Make(R"(<MeshCollider pos="0 1 0" scale="2"/>)");
    // The view is added after the collider, which therefore has to pick up the mesh later than its
    // own creation.
    const Ref<MeshView> view = node->Add<MeshView>();
    view->SetMesh(std::make_shared<Mesh>(
        Geometry{.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}, .triangles = {0, 1, 2, 0, 2, 3}}));
    // Scaled by 2 and raised by 1, the square covers 0 to 2 in x and z at height 1. The ray meets
    // it at (0.75, 0.25) in mesh units, on the side where x exceeds z, which is the second
    // triangle. From height 5 that is a distance of 4.
    const Ray ray{{1.5f, 5, 0.5f}, {0, -1, 0}};
    ASSERT_TRUE(Physics::Raycast(ray));
    EXPECT_EQ(Physics::Raycast(ray)->triangle, 1);
    EXPECT_NEAR(Physics::Raycast(ray)->distance, 4, 1e-3);
    // Keeps just the first triangle, so the ray now passes through where the second one was.
    view->OwnMesh().SetTriangles({0, 1, 2});
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST(Physics, ATriggerHearsOnceOfWhatOverlapsAtSpawnOrFallsIn) {
    const Ref<Node> world = Make(R"(
        <Node>
          <Doorbell name="bell"><With.BoxCollider trigger="true" size="2"/></Doorbell>
          <BoxCollider name="inside" scale="0.5"/>
          <BoxCollider name="only its bounds touch" pos="1.6 0 1.6" rot="0 45 0"/>
          <Body name="falling" pos="0 3 0"><With.BoxCollider trigger="true"/></Body>
        </Node>)");
    const Ref<Doorbell> bell = world->GetInTree<Doorbell>();
    RunSeconds(0.1f);
    // The bell reaches 1 from its centre. The turned box has bounds that start at 1.6 - 0.707 =
    // 0.893, inside that reach, but its nearest face lies about 1.76 out along the diagonal,
    // beyond the bell's corner at 1.41. The falling box has barely moved after 5 frames.
    EXPECT_THAT(bell->visitors, ElementsAre("inside"));
    RunSeconds(2);
    // "inside" has overlapped during all these frames and is still listed once.
    EXPECT_THAT(bell->visitors, ElementsAre("inside", "falling"));
}

TEST(Physics, BodiesStackHoldStillWhenKinematicAndFallSlowlyWithDrag) {
    const Ref<Node> world = Make(R"(
        <Node>
          <BoxCollider name="floor" pos="0 -0.5 0" scale="6 1 6"/>
          <Body name="lower" pos="0 1 0"><With.BoxCollider size="0.5" center="0 0.25 0"/></Body>
          <Body name="upper" pos="0.05 2 0"><BoxCollider scale="0.4"/></Body>
          <Body name="held" pos="2 2 0" kinematic="true"><With.BoxCollider/></Body>
          <Body name="feather" pos="20 0 0" drag="10"/>
        </Node>)");
    const auto height = [&](const char* name) { return world->FindChild(name)->Position().y; };
    RunSeconds(3);
    // The floor's top is at 0. The lower box is centred 0.25 above its node, so the node itself
    // comes to rest at 0 and the box's top at 0.5.
    EXPECT_NEAR(height("lower"), 0, 0.02);
    // The collider sits on a child node and is 0.4 high, so its centre rests at 0.5 + 0.2 = 0.7.
    EXPECT_NEAR(height("upper"), 0.7, 0.02);
    EXPECT_EQ(height("held"), 2);
    // The feather has no floor under it and settles at the speed where drag balances gravity: 9.81
    // / 10 = 0.981.
    EXPECT_NEAR(world->FindChild("feather")->Get<Body>()->Velocity().y, -0.981, 0.01);

    world->FindChild("held")->Get<Body>()->SetKinematic(false);
    // Takes the support from under a body that has come to rest, which must start to fall again
    // and ends at 0.2 on the floor.
    world->FindChild("lower")->Destroy();
    RunSeconds(2);
    EXPECT_NEAR(height("held"), 0.5, 0.02);
    EXPECT_NEAR(height("upper"), 0.2, 0.02);
}

TEST(Spline, AWalkerKeepsItsPaceAndPassesTheNamedPoints) {
    const Ref<Spline> path = Make(R"(
        <Spline scale="2">
          <Node name="start"/><Node name="booth" pos="1 0"/><Node name="bend" pos="5 0"/><Node name="end" pos="5 3"/>
        </Spline>)")
                                 ->Get<Spline>();
    // Points are numbered from 0, and the scale of 2 puts the bend's 5 at 10.
    EXPECT_LT(glm::distance(path->PointAt(path->PositionOfPoint(2)), Vec3(10, 0, 0)), 1e-4f);
    // The second of the pair is the point that the segment leads to.
    EXPECT_EQ(path->SegmentAt(0.1f).second->Name(), "booth");

    float position = 0;
    Vec3 last = path->PointAt(0);
    // The straight legs measure 2, 8 and 6, so a pace tied to the spacing of the points would vary
    // widely. 300 steps of 0.05 cover about 15 of at least 16 units, which leaves the walker on
    // the last leg.
    for (int step = 0; step < 300; ++step) {
        const Vec3 point = path->MoveAlong(position, 0.05f);
        EXPECT_NEAR(glm::distance(std::exchange(last, point), point), 0.05f, 0.04f) << step;
    }
    EXPECT_EQ(path->SegmentAt(position).second->Name(), "end");
    // Moving past the end stops at 1 without wrapping round, and the walker can still turn back
    // from there.
    path->MoveAlong(position, 100);
    EXPECT_EQ(position, 1);
    path->MoveAlong(position, -1);
    EXPECT_LT(position, 1);
}

TEST(Spline, APathFollowsItsPointsAndItsOwnPlaceFromFrameToFrame) {
    const Ref<Node> node = PathOfThree("4 0", "4 3");
    const Ref<Spline> path = node->Get<Spline>();
    // This read also makes the path keep its points, so the check after the move shows that they
    // were read again.
    EXPECT_LT(glm::distance(path->PointAt(1), Vec3(4, 3, 0)), 1e-4f);

    // Within a frame the path keeps the points it first read; the next frame reads them again.
    node->FindChild("end")->SetLocalPosition({4, 7, 0});
    RunFrame(0.02);
    EXPECT_LT(glm::distance(path->PointAt(1), Vec3(4, 7, 0)), 1e-4f);
    float position = 0.5f;
    const Vec3 end = path->MoveAlong(position, 100);
    EXPECT_EQ(position, 1);
    EXPECT_LT(glm::distance(end, Vec3(4, 7, 0)), 1e-4f);

    // A move of the path itself shows at once, since only the points' places along it are kept.
    node->SetLocalPosition({1, 1, 0});
    EXPECT_LT(glm::distance(path->PointAt(1), Vec3(5, 8, 0)), 1e-4f);
}

TEST(Spline, APointAddedWithinTheFrameCountsAtOnce) {
    const Ref<Node> node = PathOfThree("1 0", "2 0");
    const Ref<Spline> path = node->Get<Spline>();
    EXPECT_LT(glm::distance(path->PointAt(1), Vec3(2, 0, 0)), 1e-4f);
    const Ref<Node> added = Node::Create("beyond");
    // Keep::Local leaves the new node's local values as they are. As the last child it becomes the
    // end of the path, and point 1 stays where it was.
    added->SetParent(node, Keep::Local);
    added->SetLocalPosition({2, 3, 0});
    EXPECT_LT(glm::distance(path->PointAt(1), Vec3(2, 3, 0)), 1e-4f);
    EXPECT_LT(glm::distance(path->PointAt(path->PositionOfPoint(1)), Vec3(1, 0, 0)), 1e-4f);
}

TEST(Spline, APathFollowsTheAnchorsAndTheOrderOfItsPointsFromFrameToFrame) {
    const Ref<Node> node = Make(R"(
        <Spline size="100 100">
          <Node name="start" size="1"/><Node name="bend" anchor="top-right" pos="-10 0" size="1"/>
          <Node name="end" pos="30 -20" size="1"/>
        </Spline>)");
    const Ref<Spline> path = node->Get<Spline>();
    // Compares the path with the nodes' actual positions, child by child. Each call also makes the
    // path read its points, which sets up the next change to be noticed.
    const auto expectThroughItsPoints = [&](const std::string& after) {
        for (int index = 0; index < node->ChildCount(); ++index) {
            EXPECT_LT(glm::distance(path->PointAt(path->PositionOfPoint(index)), node->Child(index)->Position()), 1e-4f)
                << after << ", point " << index;
        }
    };
    expectThroughItsPoints("at first");
    const Ref<Node> bend = node->FindChild("bend");
    // Each change shows in the next frame, once the path has read its points in this one.
    node->FindChild("end")->SetLocalPosition({40, 10, 0});
    RunFrame(0.02);
    expectThroughItsPoints("a point moved");
    bend->GetRect().SetAnchors(Vec2(0), Vec2(0));
    RunFrame(0.02);
    expectThroughItsPoints("a point anchored elsewhere");
    // Nothing is set on a point here; only the rect against which the points are anchored changes.
    node->GetRect().SetSize({300, 50});
    RunFrame(0.02);
    expectThroughItsPoints("the path resized under a point anchored to its corner");
    // Neither the number of points nor their positions change, only their order: start, end, bend.
    bend->SetSiblingIndex(2);
    RunFrame(0.02);
    expectThroughItsPoints("two points swapped");
    // Two children remain, and the point numbers move down by one with them.
    node->FindChild("start")->SetParent(nullptr);
    RunFrame(0.02);
    expectThroughItsPoints("a point taken away");
}

}  // namespace
}  // namespace tide

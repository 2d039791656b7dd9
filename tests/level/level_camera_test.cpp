/*
 * Checks the camera of a level by stepping time and reading where the eye and the rig stand. The
 * look at a tree and the change of focus take a second each, so the tests step 1.1 s to be past
 * the end. Effects are read by letting a filter adjust an empty PictureEffects.
 */
#include <gmock/gmock.h>

#include "data/config/object_tables.h"
#include "engine/render/camera.h"
#include "engine/render/camera_filter.h"
#include "engine/scene/node.h"
#include "level/camera/depth_of_field.h"
#include "level/camera/post_process_example.h"
#include "level/camera/third_person_camera.h"
#include "level/entities/entity_player.h"
#include "level/level_fixture.h"
#include "support/framework.h"
#include "support/tables.h"

namespace tide {
namespace {

TEST(LevelCamera, FollowsTheRigAndLooksAtATreeOnceUntilItLooksBack) {
    LevelFixture level([] {
        SetRows<CfgObject>(
            "default,Res,/Fixture/Thing\nId,Group,InBag,Distance\n101,101,0,0\n11,1,1,0\n12,2,1,0\n13,3,6,2\n"
            "14,9999,1,0\n16,16,2,0");
    });
    GameWorld& world = level.World();
    Node& eye = world.camera->GetNode();
    const Ref<Node> rig = world.player->Root();
    EXPECT_EQ(eye.Position(), Vec3(0, 2, 0));
    EXPECT_FLOAT_EQ(world.camera->FieldOfView(), 40);

    int arrived = 0;
    const Vec3 tree(0, 0.5f, -3);
    // Asked twice in a row, yet only one view runs: arrived becomes 1, and the rig is not moved a
    // second time.
    world.TransLookAtTree(13, 6, tree, [&] { ++arrived; });
    world.TransLookAtTree(13, 6, tree, [&] { ++arrived; });
    StepSeconds(1.1);
    EXPECT_EQ(arrived, 1);
    // Object 13 has a Distance of 2, so the eye stops at (0, 0.5, -1). From (0, 2, 0) that is a
    // move of (0, -1.5, -1), which the rig below shares.
    EXPECT_NEAR(glm::distance(eye.Position(), tree + Vec3(0, 0, 2)), 0, 1e-3);
    // The rig moves with the view, once.
    EXPECT_NEAR(glm::distance(rig->Position(), Vec3(0, -1.5f, -1)), 0, 1e-3);

    world.EndLookAtTree([&] { ++arrived; });
    StepSeconds(1.1);
    EXPECT_EQ(arrived, 2);
    EXPECT_NEAR(glm::distance(rig->Position(), Vec3(0)), 0, 1e-3);
    EXPECT_NEAR(glm::distance(eye.Position(), Vec3(0, 2, 0)), 0, 1e-3);
    world.EndLookAtTree([&] { ++arrived; });
    StepSeconds(1.1);
    EXPECT_EQ(arrived, 2) << "no view, no call";
}

TEST(LevelCamera, BlursOverASecondShakesAndDissolves) {
    LevelFixture level;
    GameWorld& world = level.World();
    Node& eye = world.camera->GetNode();
    // Starts from fresh effects on each call, so the value is what this filter adds by itself.
    const auto blur = [&] {
        PictureEffects effects;
        eye.Get<DepthOfField>()->Adjust(effects);
        return effects.blur;
    };
    EXPECT_EQ(blur(), 0);
    world.StartDOF();
    StepSeconds(0.5);
    // Halfway from 15 to 40: 15 + 25 / 2 = 27.5. The tolerance of 1 allows for the size of the
    // steps.
    EXPECT_NEAR(world.followCamera->FocalLength(), 27.5f, 1);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(world.followCamera->FocalLength(), 40);
    EXPECT_GT(blur(), 0.5f);
    world.EndDOF();
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(world.followCamera->FocalLength(), 15);
    EXPECT_EQ(blur(), 0);

    world.ShakeCamera(0.5f, Vec3(0.2f, 0.2f, 0));
    EXPECT_TRUE(world.followCamera->IsShaking());
    StepSeconds(0.6);
    EXPECT_FALSE(world.followCamera->IsShaking());
    // A shake must leave no offset behind, or the view would drift with each one.
    EXPECT_NEAR(glm::distance(eye.Position(), Vec3(0, 2, 0)), 0, 1e-3);

    PostProcessExample dissolve;
    dissolve.PostProcessMat.Set(PostProcessExample::kDissolveAmount, 0.25f);
    PictureEffects effects;
    dissolve.Adjust(effects);
    EXPECT_FLOAT_EQ(effects.dissolve, 0.25f);
}

}  // namespace
}  // namespace tide

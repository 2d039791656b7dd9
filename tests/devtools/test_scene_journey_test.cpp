/*
 * Starts the game straight in the beach test scene and follows a pick-up from the space key to its
 * end.
 */
#include <gmock/gmock.h>

#include "devtools/scenes/test_scenes.h"
#include "engine/scene/scene.h"
#include "level/entities/entity_pickup_object.h"
#include "level/performance/simple_director.h"
#include "platform/system.h"
#include "support/player.h"

// The developer's performance scene, as `--gm --scene Scene/TestBeach` starts it.
namespace tide {
namespace {

// Looked up afresh on each call, and null until the scene's node exists, so waiting code must test
// it first.
Ref<TestBeach> Beach() {
    const Ref<Node> node = Scene::FindNode("TestBeach");
    return node ? node->Get<TestBeach>() : nullptr;
}

TEST(TestSceneJourney, SpacePlaysThePickUpAndControlWaitsForItsEnd) {
    Player player({.scene = "Scene/TestBeach", .developerMode = true});
    player.WaitUntil([] { return Beach() && Beach()->IsReady(); }, "the scene to be ready", 30);
    player.WaitUntil([] { return Beach()->PickItem()->IsPrepareAvatar(); }, "the shell", 30);
    player.PressKey(Key::Space);
    player.Step(2);
    // Must hold before the wait below, which would otherwise end at once without any performance.
    EXPECT_TRUE(Beach()->World()->director->IsPerforming());
    player.WaitUntil([] { return !Beach()->World()->director->IsPerforming(); }, "the pick-up to end", 30);
}

TEST(TestSceneJourney, WithoutTheDeveloperToolsTheSceneQuits) {
    Player player({.scene = "Scene/TestBeach"});
    player.Step(3);
    EXPECT_TRUE(System::QuitRequested());
    // The scene's node is there all the same, but its world was never made.
    EXPECT_FALSE(Beach()->World());
}

}  // namespace
}  // namespace tide

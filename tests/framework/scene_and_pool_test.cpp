/*
 * Checks how scenes are swapped, stacked and unloaded, and how pools lend copies of a template and
 * take them back. Each fixture adds its bundles before it starts the resources and creates the
 * module under test last. A test then makes a request, steps frames or seconds by hand and reads
 * the result, so the number of frames stepped decides which stage of a load the next request
 * meets.
 */
#include <gtest/gtest.h>

#include "framework/assets/asset_system.h"
#include "framework/module/orvex_engine.h"
#include "framework/pools/game_object_pool_manager.h"
#include "framework/sample_content.h"
#include "framework/scenes/scene_manager.h"
#include "support/framework.h"
#include "support/log_watch.h"

namespace tide {
namespace {

class SceneManagerTest : public testing::Test {
protected:
    SceneManagerTest() {
        content.AddBundle("props", {{"Props/Rock.bytes", "rock"}});
        AddScene("Beach", {"props"});
        AddScene("Hall");
        AddScene("Rain");
        // The template breaks off inside its first tag, so the bundle exists but its scene cannot
        // be read.
        content.AddBundle("Broken", {{"Scene/Broken.Template", "<Scene"}});
        StartResources();
        scenes = OrvexEngine::CreateModule<SceneManager>();
    }

    void AddScene(const std::string& name, std::vector<std::string> depends = {}) {
        content.AddBundle(name, {{"Scene/" + name + ".Template", "<Scene><Node name='In" + name + "'/></Scene>"}},
                          std::move(depends));
    }

    SceneCallback Note(std::string name) {
        // Null is noted as failed and leaves `instance` null, so `notes` shows the order, number
        // and outcome of the callbacks.
        return [this, name](std::shared_ptr<SceneInstance> scene) {
            notes += name + (scene ? " " : " failed ");
            instance = std::move(scene);
        };
    }

    void Change(const std::string& name, bool activate = true) {
        scenes->ChangeMainScene("Scene/" + name, activate, Note(name));
    }

    SampleContent content;
    Ref<SceneManager> scenes;
    std::string notes;
    std::shared_ptr<SceneInstance> instance;
};

TEST_F(SceneManagerTest, AChangeReplacesAllScenesAndReleasesTheirBundles) {
    Change("Beach");
    StepFrames(10);
    // The second request comes while the first still loads. It earns a warning and its callback
    // does not run, so `notes` holds a single Rain.
    for (int i = 0; i < 2; ++i) scenes->LoadAdditionScene("Scene/Rain", true, Note("Rain"));
    EXPECT_EQ(TakeWarnings("The addition scene Scene/Rain is already load."), 1);
    StepFrames(10);
    EXPECT_TRUE(Scene::FindNode("InBeach") && Scene::FindNode("InRain"));

    Change("Hall");
    EXPECT_FALSE(scenes->CheckSceneIsDone("Scene/Hall"));
    StepSeconds(1.2);
    EXPECT_EQ(notes, "Beach Rain Hall ");
    EXPECT_TRUE(scenes->CheckSceneIsDone("Scene/Hall"));
    EXPECT_EQ(instance->GetScene()->Name(), "Hall");
    EXPECT_FALSE(Scene::FindNode("InBeach") || Scene::FindNode("InRain"));
    EXPECT_EQ(AssetSystem::GetLoaderCount(), 1);
    EXPECT_EQ(scenes->GetSceneLoadProgress("Scene/Beach"), 0);
    EXPECT_EQ(TakeWarnings("Not found scene Scene/Beach"), 1);
}

TEST_F(SceneManagerTest, UnloadingAnAdditiveSceneClosesIt) {
    // Unloads 0 to 7 frames after the request, to meet the load at different stages. Each round
    // must end without a loader.
    for (int frames = 0; frames < 8; ++frames) {
        scenes->LoadAdditionScene("Scene/Rain", true);
        StepFrames(frames);
        scenes->UnLoadAdditionScene("Scene/Rain");
        StepFrames(8);
        EXPECT_FALSE(Scene::FindNode("InRain")) << frames;
        EXPECT_EQ(AssetSystem::GetLoaderCount(), 0);
    }
}

TEST_F(SceneManagerTest, TheLatestChangeWinsWheneverItComes) {
    // The beach has a dependency, so its bundle opens later than the hall's.
    for (int frames = 0; frames < 5; ++frames) {
        notes.clear();
        // The beach must not report at all once the hall is asked for. From the second round on,
        // the hall is already open and is opened anew.
        Change("Beach");
        StepFrames(frames);
        Change("Hall");
        StepSeconds(1.2);
        EXPECT_EQ(notes, "Hall ") << frames;
        EXPECT_EQ(Scene::Main().Name(), "Hall");
    }
}

TEST_F(SceneManagerTest, ChangingToTheSameSceneOpensItAfresh) {
    Change("Hall");
    StepFrames(10);
    // A Ref turns false once its node is destroyed, which tells the first hall's node from the new
    // one of the same name.
    const Ref<Node> old = Scene::FindNode("InHall");
    Change("Hall");
    StepFrames(10);
    EXPECT_EQ(notes, "Hall Hall ");
    EXPECT_FALSE(old);
    EXPECT_TRUE(Scene::FindNode("InHall"));
}

TEST_F(SceneManagerTest, AHeldSceneWaitsAtNinetyAndABrokenOneReportsNull) {
    // Without activation the progress stops at 90, but the callback has already run, so `instance`
    // is there to be activated.
    Change("Hall", false);
    StepFrames(10);
    EXPECT_EQ(scenes->GetSceneLoadProgress("Scene/Hall"), 90);
    EXPECT_FALSE(Scene::FindNode("InHall"));
    instance->Activate();
    StepFrames();
    EXPECT_TRUE(scenes->CheckSceneIsDone("Scene/Hall"));

    Change("Broken");
    StepFrames(10);
    EXPECT_EQ(notes, "Hall Broken failed ");
    EXPECT_EQ(TakeWarnings("Failed to load scene : Broken"), 1);
    EXPECT_FALSE(scenes->CheckSceneIsDone("Scene/Broken"));
    EXPECT_TRUE(Scene::FindNode("InHall"));
}

class PoolTest : public testing::Test {
protected:
    PoolTest() {
        // The child shows that a copy is complete; the position shows that a lent copy starts at
        // zero, not at 1 2 3.
        content.AddBundle("crab", {{"Entity/Crab.Template", "<Node pos='1 2 3'><Node name='Claw'/></Node>"}});
        content.AddBundle("coin", {{"Entity/Coin.Template", "<Node/>"}});
        StartResources();
        pools = OrvexEngine::CreateModule<GameObjectPoolManager>();
    }

    void AwaitPools() {
        StepUntil([&] { return pools->IsAllDone(); });
    }

    SampleContent content;
    Ref<GameObjectPoolManager> pools;
};

TEST_F(PoolTest, LendsPreparedCopiesOldestFirstThenClones) {
    const Ref<GameObjectCollector> pool = pools->CreatePool("Entity/Crab", 2);
    // The second call returns the first pool and its size of 9 is ignored.
    EXPECT_EQ(pools->CreatePool("Entity/Crab", 9), pool);
    EXPECT_EQ(TakeWarnings("Asset is already existed : Entity/Crab"), 1);
    AwaitPools();
    EXPECT_EQ(pool->Count(), 2);
    EXPECT_FALSE(Scene::FindNode("Claw"));

    const SpawnGameObject first = pool->Spawn(), second = pool->Spawn(), third = pool->Spawn();
    const Ref<Node> crab = third.Go();
    EXPECT_TRUE(crab->IsActiveInTree() && crab->FindChild("Claw") && !crab->Parent());
    EXPECT_EQ(crab->Position(), Vec3(0));

    // Two copies were prepared, so `third` is a clone. It comes back before `first` and heads the
    // queue; its second Restore adds nothing.
    third.Restore();
    third.Restore();
    first.Restore();
    EXPECT_FALSE(crab->IsActiveInTree() || third.Go());
    EXPECT_EQ(pool->Count(), 2);
    {
        const ScopedSpawn again = pool->Spawn();
        EXPECT_EQ(again->Go(), crab);
        // The crab now belongs to `again`, so the old handle must not end that loan: `second` and
        // `again` are both still out.
        third.Restore();
        EXPECT_EQ(pool->SpawnCount(), 2);
    }
    EXPECT_EQ(pool->SpawnCount(), 1);
}

TEST_F(PoolTest, ALoanRestoredWhileLoadingIsQueuedOnce) {
    const SpawnGameObject dropped = pools->Spawn("Entity/Crab"), kept = pools->Spawn("Entity/Crab");
    std::vector<Ref<Node>> received;
    for (const SpawnGameObject& spawn : {dropped, kept}) spawn.Completed([&](Ref<Node> go) { received.push_back(go); });
    dropped.Restore();
    EXPECT_FALSE(kept.IsDone());
    AwaitPools();

    GameObjectCollector& pool = *pools->GetAllCollectors().at("Entity/Crab");
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0], kept.Go());
    EXPECT_EQ(pool.SpawnCount(), 1);
    EXPECT_EQ(pool.Count(), 1);
    // One copy is queued, so one call takes it and the other clones. Had the dropped copy been
    // queued twice, both could get the same node.
    EXPECT_NE(pool.Spawn().Go(), pool.Spawn().Go());
}

TEST_F(PoolTest, NeverLendsADestroyedCopyAndStandsInForAMissingTemplate) {
    const SpawnGameObject spawn = pools->Spawn("Entity/Absent");
    EXPECT_EQ(TakeErrors("Not found asset"), 1);
    AwaitPools();
    EXPECT_EQ(spawn.Go()->Name(), "Entity/Absent");
    spawn.Go()->Destroy();
    spawn.Restore();
    const SpawnGameObject next = pools->Spawn("Entity/Absent");
    StepFrames();
    EXPECT_TRUE(next.Go());
}

TEST_F(PoolTest, DestroyAllReleasesAllButTheSurvivorsAndTheCopiesThatAreOut) {
    // The last argument lets this pool outlive DestroyAll.
    const Ref<GameObjectCollector> coins = pools->CreatePool("Entity/Coin", 1, true);
    const SpawnGameObject out = pools->Spawn("Entity/Crab"), back = pools->Spawn("Entity/Crab");
    AwaitPools();
    const Ref<Node> outCrab = out.Go(), backCrab = back.Go();
    back.Restore();

    pools->DestroyAll();
    // Starts a new crab pool for the second DestroyAll to end before it has loaded.
    const SpawnGameObject tooLate = pools->Spawn("Entity/Crab");
    pools->DestroyAll();
    StepSeconds(1.2);
    EXPECT_TRUE(outCrab);
    EXPECT_FALSE(backCrab);
    EXPECT_EQ(coins->Count(), 1);
    EXPECT_EQ(AssetSystem::GetLoaderCount(), 1);

    // The pool of this copy is gone, so the returned copy is destroyed instead of queued.
    out.Restore();
    StepFrames();
    EXPECT_FALSE(outCrab);
}

}  // namespace
}  // namespace tide

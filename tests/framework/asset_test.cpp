/*
 * Follows assets from request to unload, on small bundles made for the tests and once on the baked
 * content. Handles for one asset share a provider, and each handle counts on the loader of its
 * bundle and on those of the bundles it depends on. Frames must be stepped for asynchronous loads
 * to finish and for released assets to go; under the usual setup an unused bundle is gone about a
 * second later. References puts the counts into text, such as base=2 top=2.
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_index.h"
#include "engine/scene/template.h"
#include "framework/assets/asset_system.h"
#include "framework/assets/local_bundle_services.h"
#include "framework/assets/resource_manager.h"
#include "framework/module/orvex_engine.h"
#include "framework/sample_content.h"
#include "framework/throws.h"
#include "framework/util/string_extensions.h"
#include "support/framework.h"
#include "support/log_watch.h"

namespace tide {
namespace {

class AssetTest : public testing::Test {
protected:
    AssetTest() {
        content.AddBundle("base", {{"Base/Plain.bytes", "plain"}, {"Base/Other.bytes", "other"}});
        // Top depends on base, so loading from it counts on both. The last argument makes the
        // bundle one that needs decrypt services.
        content.AddBundle("top", {{"Top/Secret.bytes", "secret"}}, {"base"}, true);
    }

    static AssetOperationHandle Load(std::string_view location) {
        return ResourceManager::Instance()->LoadAssetAsync<Blob>(location);
    }

    static std::string Await(const AssetOperationHandle& handle) {
        StepUntil([&] { return handle.IsDone(); });
        return handle.States() == EAssetStates::Success ? handle.AssetObject<Blob>()->Bytes() : "failed";
    }

    static std::string References() {
        std::string text;
        for (const auto& loader : AssetSystem::GetAllLoaders())
            text += fmt::format("{}={} ", loader->BundleInfo().BundleName, loader->RefCount());
        return text;
    }

    SampleContent content;
};

TEST_F(AssetTest, HandlesKeepAnAssetAndItsBundlesUntilTheLastIsReleased) {
    StartResources();
    AssetOperationHandle first = Load("Top/Secret");
    AssetOperationHandle second = Load("Top/Secret");
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(Await(first), "secret");
    EXPECT_EQ(References(), "base=2 top=2 ");
    const std::weak_ptr<AssetBase> asset = first.AssetObject();

    first.Release();
    // A second Release on the same handle does nothing. If it counted, it would take the reference
    // that second still holds.
    first.Release();
    StepSeconds(2);
    EXPECT_EQ(second.AssetObject(), asset.lock());
    EXPECT_EQ(References(), "base=1 top=1 ");
    EXPECT_THROW_TEXT(first.Completed({}), "AssetOperationHandle is invalid");

    second.Release();
    // Unloading waits for a later frame, so a new request in this one finds the asset still
    // loaded.
    second = Load("Top/Secret");
    EXPECT_TRUE(second.IsDone()) << "Asked for again in the same frame, it is still there";

    // Copying a handle adds no reference: the three share one. Releasing any of them spends it,
    // the next Release throws, and the third turns invalid once the provider is gone.
    AssetOperationHandle copy = second;
    AssetOperationHandle lateCopy = second;
    second.Release();
    EXPECT_THROW_TEXT(copy.Release(), "AssetProvider reference is already zero.");
    StepFrames();
    EXPECT_FALSE(lateCopy.IsValid());
    EXPECT_TRUE(asset.expired());
    // The asset went with the next frame, but the bundles stay until their delay is over.
    StepSeconds(1.1);
    EXPECT_EQ(References(), "");
}

TEST_F(AssetTest, WhatIsAskedForOrReleasedAfterQuietFramesIsStillServed) {
    StartResources();
    AssetOperationHandle plain = Load("Base/Plain");
    EXPECT_EQ(Await(plain), "plain");
    StepFrames(5);
    // A new asset of a bundle that is loaded already, whose loader had nothing left to do.
    AssetOperationHandle other = Load("Base/Other");
    EXPECT_EQ(Await(other), "other");
    StepFrames(5);
    const std::weak_ptr<AssetBase> asset = other.AssetObject();
    other.Release();
    StepFrames();
    EXPECT_TRUE(asset.expired());
    EXPECT_EQ(References(), "base=1 ");
}

TEST_F(AssetTest, RequestsForOneNameShareAProviderWhateverTheirClass) {
    StartResources();
    const ScopedAssetHandle blob = Load("Base/Plain");
    const ScopedAssetHandle other = ResourceManager::Instance()->LoadAssetAsync<Template>("Base/Plain");
    EXPECT_EQ(Await(*other), "plain");
    // The first request decides: the later one asks for a Template and still gets the Blob that is
    // already there.
    EXPECT_EQ(other->AssetObject(), blob->AssetObject());
}

TEST_F(AssetTest, ASynchronousLoadIsDoneOnReturnEvenInsideACompletion) {
    StartResources();
    std::string loaded;
    const auto loadNow = [&](std::string_view location) {
        ScopedAssetHandle handle = ResourceManager::Instance()->LoadAssetSync<Blob>(location);
        // The load is done, so the callback runs right here. It has to, because the scoped handle
        // withdraws it on return.
        handle.Completed([&](const AssetOperationHandle& done) { loaded += done.AssetObject<Blob>()->Bytes() + ' '; });
    };
    const AssetOperationHandle plain = Load("Base/Plain");
    plain.Completed([&](const AssetOperationHandle&) { loadNow("Base/Other"); });
    // No frame is stepped, so the pending load of Plain completes inside this call, and its
    // callback starts another synchronous load. That is why other comes before secret.
    loadNow("Top/Secret");
    EXPECT_EQ(loaded, "other secret ");
    EXPECT_EQ(References(), "base=1 top=0 ");
}

TEST_F(AssetTest, AScopedHandleReleasesAndWithdrawsItsCallback) {
    StartResources();
    std::string shown;
    {
        ScopedAssetHandle icon;
        for (const char* location : {"Top/Secret", "Base/Plain"}) {
            // The assignment releases the handle held before and withdraws its callback, so secret
            // never gets into the text although its load had begun.
            icon = Load(location);
            icon.Completed([&](const AssetOperationHandle& done) { shown += done.AssetObject<Blob>()->Bytes(); });
        }
        StepSeconds(2);
        EXPECT_EQ(shown, "plain");
        EXPECT_EQ(References(), "base=1 ");
    }
    // The reference goes with the scope at once, while the loader itself is still listed with a
    // count of 0.
    EXPECT_EQ(References(), "base=0 ");
}

TEST_F(AssetTest, AFailingCallbackDoesNotKeepOthersWaiting) {
    StartResources();
    bool called = false;
    const AssetOperationHandle handle = Load("Base/Plain");
    // The exception is logged and must not stop the callbacks registered after it.
    handle.Completed([](const AssetOperationHandle&) { throw std::runtime_error("clumsy"); });
    handle.Completed([&](const AssetOperationHandle&) { called = true; });
    Await(handle);
    EXPECT_TRUE(called);
    EXPECT_EQ(TakeErrors("clumsy"), 1);
}

TEST_F(AssetTest, WhatIsMissingOrOfAnotherClassCompletesAsAFailure) {
    StartResources();
    // A location nobody knows still gives a handle, which completes as failed, so the caller needs
    // no second way of handling errors.
    EXPECT_EQ(Await(Load("Base/Absent")), "failed");
    EXPECT_EQ(TakeErrors("Not found asset in patch manifest : Assets/GameRes/Base/Absent"), 1);
    const AssetOperationHandle wrong = ResourceManager::Instance()->LoadAssetSync<Template>("Base/Plain");
    EXPECT_EQ(wrong.States(), EAssetStates::Fail);
    EXPECT_FALSE(wrong.InstantiateObject());
    EXPECT_EQ(TakeWarnings("Failed to load asset object : Plain from bundle : base"), 1);
    EXPECT_EQ(AssetSystem::GetLoaderFailedCount(), 2);
    // The failed handle still counts on base, and unloading everything is refused while a bundle
    // is in use.
    EXPECT_THROW_TEXT(ResourceManager::Instance()->UnloadAllAssets(), "Bundle file loader ref is not zero : base");
}

TEST_F(AssetTest, ADamagedBundleFailsWithoutStoppingItsDependents) {
    StartResources();
    const std::string whole = content.Read("base");
    // An empty file, one cut in half, and one of the right length filled with 0xFF. Each fails as
    // a bundle with one warning for both requests, while top, which only depends on it, still
    // delivers its own asset.
    for (const std::string& damaged :
         {std::string(), whole.substr(0, whole.size() / 2), std::string(whole.size(), '\xFF')}) {
        content.Write("base", damaged);
        {
            const ScopedAssetHandle plain = Load("Base/Plain");
            const ScopedAssetHandle secret = Load("Top/Secret");
            EXPECT_EQ(Await(*plain), "failed");
            EXPECT_EQ(Await(*secret), "secret");
            EXPECT_EQ(TakeWarnings("Failed to load assetBundle file : base"), 1);
        }
        // The handles went with the block above. The bundle has to unload before the next round,
        // or the new file would not be read.
        StepSeconds(1.1);
    }

    std::string flipped = whole;
    // The search is for the lower case content, since the asset's name has a capital P. One
    // changed byte leaves the bundle readable, so the warning is about the asset and not about the
    // file.
    flipped[flipped.find("plain")] = 'P';
    content.Write("base", flipped);
    EXPECT_EQ(Await(Load("Base/Plain")), "failed");
    EXPECT_EQ(TakeWarnings("Failed to load asset object : Plain from bundle : base"), 1);
}

TEST_F(AssetTest, SubAssetsComeWithTheirAsset) {
    content.AddBundle("sheet",
                      {{"Art/Sheet.bytes", "whole"}, {fmt::format("Art/Sheet{}1.bytes", kSubAssetMark), "piece"}});
    StartResources();
    const auto all = ResourceManager::Instance()->LoadSubAssetsSync<Blob>("Art/Sheet").AllAssets();
    ASSERT_EQ(all.size(), 2);
    // The asset itself comes first and its marked parts follow.
    EXPECT_EQ(static_cast<Blob&>(*all[1]).Bytes(), "piece");
}

TEST(BakedContentTest, EveryBundleLoadsThroughTheManifestAndOneIsBehindTheOffset) {
    StartResources();
    const auto manifest =
        PatchManifest::Deserialize(Files::Read(Files::ContentFolder() / "PatchManifest.bytes").value());
    // Without an encrypted bundle among the baked ones, the loop below would not try decryption at
    // all.
    EXPECT_TRUE(std::ranges::any_of(manifest.BundleList, &PatchBundle::IsEncrypted));
    for (const PatchBundle& bundle : manifest.BundleList) {
        // Turns a path into a location by cutting the extension, the root and the slash after it:
        // Assets/GameRes/Base/Plain.bytes becomes Base/Plain.
        const std::string location =
            RemoveExtension(bundle.CollectAssets.at(0)).substr(PatchDefine::LocationRoot.size() + 1);
        // No class is asked for, as the bundles hold assets of different kinds.
        const ScopedAssetHandle handle = ResourceManager::Instance()->LoadAssetSync(nullptr, location);
        EXPECT_EQ(handle->States(), EAssetStates::Success) << location;
    }
    StepSeconds(1.1);
    EXPECT_EQ(AssetSystem::GetLoaderCount(), 0);
}

TEST_F(AssetTest, ParametersLimitLoadingAndUnloading) {
    for (const char* name : {"A", "B", "C", "D"}) content.AddBundle(name, {{fmt::format("{}.bytes", name), name}});
    StartFramework();
    const auto services = std::make_shared<LocalBundleServices>();
    RunToEnd(services->InitializeAsync(false));
    // A limit of 1 is raised to 3 with a warning. The root is accepted with a backslash as well.
    OrvexEngine::CreateModule<ResourceManager>(ResourceManager::CreateParameters{
        .LocationRoot = "Assets\\GameRes", .RuntimeMaxLoadingCount = 1, .BundleServices = services});
    EXPECT_EQ(TakeWarnings("RuntimeMaxLoadingCount minimum is 3"), 1);

    std::vector<AssetOperationHandle> handles = {Load("A"), Load("B"), Load("C"), Load("D")};
    Await(handles[0]);
    // Three bundles load side by side, so C is done together with A, while D had to wait for a
    // free place.
    EXPECT_TRUE(handles[2].IsDone());
    EXPECT_FALSE(handles[3].IsDone());
    EXPECT_EQ(Await(handles[3]), "D");

    for (AssetOperationHandle& handle : handles) handle.Release();
    StepSeconds(3);
    // These parameters set no release of unused bundles, so all four loaders are still there after
    // 3 seconds.
    EXPECT_EQ(AssetSystem::GetLoaderCount(), 4);
    // No decrypt services were passed either, so an encrypted bundle is refused with an exception
    // rather than a failed handle.
    EXPECT_THROW_TEXT((void)ResourceManager::Instance()->LoadAssetSync<Blob>("Top/Secret"),
                      "AssetBundleLoader need IDecryptServices : top");
}

}  // namespace
}  // namespace tide

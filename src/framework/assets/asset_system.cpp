/*
 * Keeps one loader for each bundle name and drives them all from UpdatePoll. A location is turned
 * into a path, then a bundle name, then a loader that is found or built together with its
 * dependencies. Initialize has to come first, as it supplies the services for those lookups.
 * Loaders and providers report changes through NoteChange, which lets UpdatePoll return at once
 * while nothing is going on.
 */
#include "framework/assets/asset_system.h"

#include <algorithm>
#include <stdexcept>

#include "framework/assets/asset_path_helper.h"
#include "framework/module/orvex_log.h"
#include "platform/slot.h"

namespace tide::AssetSystem {
namespace {

constexpr int kMinLoadingCount = 3;

struct State {
    // Retiring them all first invalidates every handle, also one that a provider's own callback holds.
    ~State() {
        for (auto& loader : loaders) Retire(std::move(loader));
    }

    std::vector<std::unique_ptr<AssetBundleLoader>> loaders;
    bool isInitialized = false;
    std::string locationRoot;
    bool simulationOnEditor = false;
    int runtimeMaxLoadingCount = 0;
    std::shared_ptr<IBundleServices> bundleServices;
    std::shared_ptr<IDecryptServices> decryptServices;
    /// The last poll found nothing to do, when the count of changes was `quietAt`.
    bool quiet = false;
    // Compared for equality only, so the count may wrap around.
    unsigned quietAt = 0;
};

Slot<State> g_state;
/// Counts what `NoteChange` reports; outside the state, since references may be released while it is torn down.
unsigned g_changes = 0;

// The recursion adds dependencies to the list before the loader that needs them: if A depends on B
// and both are new, the list gets B, then A. The dependencies must not form a circle, because a
// loader can be found only after all of its own have been built.
AssetBundleLoader& FindOrBuildLoader(const AssetBundleInfo& info) {
    for (const auto& loader : g_state->loaders) {
        if (loader->BundleInfo().BundleName == info.BundleName) return *loader;
    }
    std::vector<Ref<AssetBundleLoader>> depends;
    for (const std::string& name : g_state->bundleServices->GetDirectDependencies(info.BundleName)) {
        depends.emplace_back(FindOrBuildLoader(g_state->bundleServices->GetAssetBundleInfo(name)));
    }
    NoteChange();
    return *g_state->loaders.emplace_back(std::make_unique<AssetBundleLoader>(info, std::move(depends)));
}

void DestroyLoaders(bool (*isDue)(const AssetBundleLoader&)) {
    auto& loaders = g_state->loaders;
    // Runs backwards, so an erase shifts only loaders already visited, and a loader usually goes
    // before the dependencies built for it.
    for (auto i = std::ssize(loaders); i-- > 0;) {
        if (!isDue(*loaders[i])) continue;
        NoteChange();
        // Destroy may throw; the loader is then still in the list, and those before it have not
        // been looked at.
        loaders[i]->Destroy();
        Retire(std::move(loaders[i]));
        loaders.erase(loaders.begin() + i);
    }
}

}  // namespace

void Initialize(std::string_view locationRoot, bool simulationOnEditor, int runtimeMaxLoadingCount,
                std::shared_ptr<IBundleServices> bundleServices, std::shared_ptr<IDecryptServices> decryptServices) {
    State& state = *g_state;
    // The flag is set and tested in one step, so a second call throws before it can change any
    // setting.
    if (std::exchange(state.isInitialized, true)) throw std::logic_error("AssetSystem is already initialized");
    if (runtimeMaxLoadingCount < kMinLoadingCount) OrvexLog::Warning("AssetSystem RuntimeMaxLoadingCount minimum is 3");

    state.locationRoot = AssetPathHelper::GetRegularPath(locationRoot);
    state.simulationOnEditor = simulationOnEditor;
    // A limit of 1 becomes 3, while 10 stays 10.
    state.runtimeMaxLoadingCount = std::max(runtimeMaxLoadingCount, kMinLoadingCount);
    state.bundleServices = std::move(bundleServices);
    state.decryptServices = std::move(decryptServices);
}

bool SimulationOnEditor() {
    return g_state->simulationOnEditor;
}

IDecryptServices* DecryptServices() {
    return g_state->decryptServices.get();
}

void UpdatePoll() {
    State& state = *g_state;
    // Done loaders and providers never change again on their own, so such a poll would do nothing.
    if (state.quiet && state.quietAt == g_changes) return;
    const unsigned changesBefore = g_changes;
    bool allIdle = true;
    int busy = 0;
    // Goes over a copy of the list, since a completion callback may create or unload loaders
    // meanwhile. The reference to one that is gone tests false, which is why it is tested again
    // after Update.
    for (const Ref<AssetBundleLoader>& loader : GetAllLoaders()) {
        // Slots go by list order: with a limit of 3, once three loaders are found busy the ones
        // after them wait for a later poll. Scene loaders neither wait for a slot nor take one.
        if (loader && (loader->IsSceneLoader() || busy < state.runtimeMaxLoadingCount)) loader->Update();
        if (loader && !loader->IsIdle()) {
            allIdle = false;
            if (!loader->IsSceneLoader()) ++busy;
        }
    }
    // Only scene loaders are unloaded by the poll itself; others stay until an unload function is
    // called.
    DestroyLoaders([](const AssetBundleLoader& loader) { return loader.IsSceneLoader() && loader.CanDestroy(); });
    // A poll that destroyed a provider or a loader, or during which anything changed, is followed by another.
    state.quiet = allIdle && g_changes == changesBefore;
    state.quietAt = g_changes;
}

void NoteChange() {
    ++g_changes;
}

AssetBundleInfo GetAssetBundleInfo(std::string_view location) {
    const State& state = *g_state;
    if (!state.isInitialized) throw std::logic_error("AssetSystem is not initialize.");
    if (state.simulationOnEditor) throw std::logic_error("AssetSystem simulation needs an editor.");
    if (!state.bundleServices) throw std::logic_error("BundleServices is null. Use Initialize");

    const std::string assetPath = AssetPathHelper::CombineAssetPath(state.locationRoot, location);
    // With root "r", location "x" is looked up as "r/x".
    return state.bundleServices->GetAssetBundleInfo(state.bundleServices->GetAssetBundleName(assetPath));
}

AssetBundleLoader& CreateLoader(std::string_view location) {
    return FindOrBuildLoader(GetAssetBundleInfo(location));
}

void UnloadUnusedAssets() {
    // A loader that still lists a provider is kept, and providers are removed during a poll. An
    // asset released just before this call therefore keeps its bundle until a poll has run and
    // this is called again.
    DestroyLoaders([](const AssetBundleLoader& loader) { return loader.CanDestroy(); });
}

void UnloadAllAssets() {
    // Every loader must be done and unreferenced, or Destroy throws and ends the pass.
    DestroyLoaders([](const AssetBundleLoader&) { return true; });
}

std::vector<Ref<AssetBundleLoader>> GetAllLoaders() {
    std::vector<Ref<AssetBundleLoader>> loaders;
    for (const auto& loader : g_state->loaders) loaders.emplace_back(*loader);
    return loaders;
}

int GetLoaderCount() {
    return static_cast<int>(g_state->loaders.size());
}

int GetLoaderFailedCount() {
    // A loader counts once, however many of its providers failed.
    return static_cast<int>(std::ranges::count_if(g_state->loaders, [](const auto& loader) {
        return loader->States() == ELoaderStates::Fail || loader->GetFailedProviderCount() > 0;
    }));
}

}  // namespace tide::AssetSystem

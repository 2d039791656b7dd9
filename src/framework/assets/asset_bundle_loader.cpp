/*
 * Takes one bundle from unopened to open or failed, then runs the providers that load its assets.
 * Update moves the state along as far as it can in one call, and once the bundle is done it serves
 * the providers instead. Requests may arrive before that: their providers wait in the list until
 * the bundle has opened or failed. ForceSyncLoad runs the same steps in a loop and waits where
 * Update would have returned.
 */
#include "framework/assets/asset_bundle_loader.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/assets/asset_system.h"
#include "framework/module/orvex_log.h"

namespace tide {
namespace {

// Turns a load that never settles into an exception instead of an endless loop.
constexpr int kMaxSyncRounds = 999;

}  // namespace

// Opening and loading end in different calls: the Update that finishes the bundle leaves its
// waiting providers to the next one, so a loader can be done and not yet idle.
bool AssetBundleLoader::IsIdle() const {
    return IsDone() && std::ranges::all_of(m_providers, &AssetProviderBase::IsDone);
}

int AssetBundleLoader::GetFailedProviderCount() const {
    return static_cast<int>(std::ranges::count(m_providers, EAssetStates::Fail, &AssetProviderBase::States));
}

template <class Provider, class Detail>
AssetOperationHandle AssetBundleLoader::Request(const std::string& assetName, Detail detail) {
    const auto found = std::ranges::find_if(
        m_providers, [&](const auto& provider) { return provider->AssetName() == assetName && provider->CanReuse(); });
    AssetProviderBase& provider = found != m_providers.end()
                                      ? **found
                                      : *m_providers.emplace_back(std::make_unique<Provider>(*this, assetName, detail));
    // The handle's constructor counts nothing, so its reference is taken here; it also counts for
    // this loader and its dependencies.
    provider.Reference();
    return AssetOperationHandle(provider);
}

AssetOperationHandle AssetBundleLoader::LoadAssetAsync(const std::string& assetName, AssetType type) {
    return Request<AssetBundleProvider>(assetName, type);
}

AssetOperationHandle AssetBundleLoader::LoadSubAssetsAsync(const std::string& assetName, AssetType type) {
    return Request<AssetBundleSubProvider>(assetName, type);
}

AssetOperationHandle AssetBundleLoader::LoadSceneAsync(const std::string& sceneName, SceneInstanceParam param) {
    // All unknown locations share one loader without a file, which must go on serving synchronous requests.
    m_isSceneLoader = !m_info.LocalPath.empty();
    return Request<AssetSceneProvider>(sceneName, param);
}

void AssetBundleLoader::Update() {
    if (IsDone()) return UpdateProviders();

    // These are separate tests, not an else chain, so one call can go from None to an open bundle
    // if nothing needs waiting for. Without a path the loader fails at once, and its providers
    // fail in the next Update because CacheBundle is null.
    if (m_states == ELoaderStates::None)
        m_states = m_info.LocalPath.empty() ? ELoaderStates::Fail : ELoaderStates::CheckDepends;
    // A dependency that failed is idle too, so this bundle is opened all the same.
    if (m_states == ELoaderStates::CheckDepends && AreDependsIdle()) m_states = ELoaderStates::LoadFile;
    if (m_states == ELoaderStates::LoadFile) {
        m_request = OpenFile();
        m_states = ELoaderStates::CheckFile;
    }
    if (m_states == ELoaderStates::CheckFile && m_request->IsDone()) CheckFile();
}

void AssetBundleLoader::ForceSyncLoad() {
    if (m_isSceneLoader) return;
    // With a dependency, a file and one asset that each need waiting for, round one finishes the
    // dependency, round two starts the file, round three takes the bundle, round four starts the
    // asset and round five completes it.
    for (int round = 0; round < kMaxSyncRounds; ++round) {
        Update();
        if (IsIdle()) return;
        HurryCurrentStep();
    }
    throw std::logic_error(
        fmt::format("Should never get here ! {} = {}", m_info.BundleName, static_cast<int>(m_states)));
}

void AssetBundleLoader::Destroy() {
    // Both checks come before anything is let go, so a loader that throws here is unchanged.
    if (m_refCount > 0) throw std::logic_error("Bundle file loader ref is not zero : " + m_info.BundleName);
    if (!IsDone()) throw std::logic_error("Bundle file loader is not done : " + m_info.BundleName);
    for (const auto& provider : m_providers) provider->Destory();
    m_cacheBundle = nullptr;
    m_depends.clear();
}

void AssetBundleLoader::AddReferences(int count) {
    AssetSystem::NoteChange();
    m_refCount += count;
    // If A depends on B and B on C, one handle on A adds one to all three. A dependency reached by
    // two paths is counted twice, and a release takes the same two away as long as both paths are
    // still there.
    for (const Ref<AssetBundleLoader>& depend : m_depends) {
        if (depend) depend->AddReferences(count);
    }
}

bool AssetBundleLoader::AreDependsIdle() const {
    return std::ranges::all_of(m_depends,
                               [](const Ref<AssetBundleLoader>& depend) { return !depend || depend->IsIdle(); });
}

Pending<std::shared_ptr<Bundle>> AssetBundleLoader::OpenFile() const {
    if (!m_info.IsEncrypted) return Bundle::OpenLater(m_info.LocalPath);

    IDecryptServices* services = AssetSystem::DecryptServices();
    if (!services) throw std::logic_error("AssetBundleLoader need IDecryptServices : " + m_info.BundleName);
    switch (services->DecryptType()) {
        case EDecryptMethod::GetDecryptOffset:
            return Bundle::OpenLater(m_info.LocalPath, services->GetDecryptOffset(m_info));
        case EDecryptMethod::GetDecryptBinary: return Bundle::OpenBytesLater(services->GetDecryptBinary(m_info));
    }
    throw std::logic_error(
        fmt::format("Decrypt method {} is not implemented", static_cast<int>(services->DecryptType())));
}

void AssetBundleLoader::CheckFile() {
    // The request is emptied as its result is taken, since HurryCurrentStep treats a filled one as
    // a load still running.
    m_cacheBundle = std::exchange(m_request, std::nullopt)->Result();
    if (!m_cacheBundle) OrvexLog::Warning("Failed to load assetBundle file : " + m_info.BundleName);
    m_states = m_cacheBundle ? ELoaderStates::Success : ELoaderStates::Fail;
}

void AssetBundleLoader::UpdateProviders() {
    // A completion callback may load from this very bundle, which adds and removes providers; hence the check of the
    // index, and the second pass. Updating a provider twice does no harm.
    for (std::size_t i = m_providers.size(); i-- > 0;) {
        if (i < m_providers.size()) m_providers[i]->Update();
    }
    for (std::unique_ptr<AssetProviderBase>& provider : m_providers) {
        if (!provider->CanDestroy()) continue;
        AssetSystem::NoteChange();
        provider->Destory();
        // Moving the provider out leaves a null in its place, so the loop's iterators stay valid;
        // the nulls are erased afterwards.
        Retire(std::move(provider));
    }
    std::erase(m_providers, nullptr);
}

void AssetBundleLoader::HurryCurrentStep() {
    // At most one of the three waits below has work to do: the file is not requested until the
    // dependencies are idle, and no provider starts before the bundle is done.
    if (m_states == ELoaderStates::CheckDepends) {
        for (const Ref<AssetBundleLoader>& depend : m_depends) {
            if (depend) depend->ForceSyncLoad();
        }
    }
    if (m_request) m_request->Result();
    for (const auto& provider : m_providers) provider->ForceSyncLoad();
}

}  // namespace tide

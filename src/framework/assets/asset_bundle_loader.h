#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "framework/assets/asset_provider.h"
#include "framework/assets/bundle_services.h"

namespace tide {

enum class ELoaderStates { None, CheckDepends, LoadFile, CheckFile, Success, Fail };

/// Opens one bundle after those it depends on, and owns the providers of the assets that were asked of it. Every
/// handle on one of those counts as a reference to this loader and to its dependencies.
class AssetBundleLoader final : public Object {
public:
    AssetBundleLoader(AssetBundleInfo info, std::vector<Ref<AssetBundleLoader>> depends)
        : m_info(std::move(info)), m_depends(std::move(depends)) {}

    const AssetBundleInfo& BundleInfo() const { return m_info; }
    ELoaderStates States() const { return m_states; }
    int RefCount() const { return m_refCount; }
    bool IsSceneLoader() const { return m_isSceneLoader; }
    /// Null until it is open, and when it could not be.
    Bundle* CacheBundle() const { return m_cacheBundle.get(); }

    bool IsDone() const { return m_states == ELoaderStates::Success || m_states == ELoaderStates::Fail; }
    /// Done, and so are all its providers.
    bool IsIdle() const;
    bool CanDestroy() const { return IsDone() && m_refCount <= 0 && m_providers.empty(); }
    int GetFailedProviderCount() const;

    /// Requests for one name share a provider, whatever kind or type they ask for.
    AssetOperationHandle LoadAssetAsync(const std::string& assetName, AssetType type);
    AssetOperationHandle LoadSubAssetsAsync(const std::string& assetName, AssetType type);
    AssetOperationHandle LoadSceneAsync(const std::string& sceneName, SceneInstanceParam param);

    void Reference() { AddReferences(1); }
    void Release() { AddReferences(-1); }

    void Update();
    /// Finishes the bundle and every request on it before returning. Does nothing for a scene.
    void ForceSyncLoad();
    /// Unloads the bundle. Throws while it is referenced or still loading.
    void Destroy();

private:
    template <class Provider, class Detail>
    AssetOperationHandle Request(const std::string& assetName, Detail detail);
    void AddReferences(int count);

    bool AreDependsIdle() const;
    Pending<std::shared_ptr<Bundle>> OpenFile() const;
    void CheckFile();
    void UpdateProviders();
    void HurryCurrentStep();

    AssetBundleInfo m_info;
    /// One that nothing referenced may have been unloaded since.
    std::vector<Ref<AssetBundleLoader>> m_depends;
    std::vector<std::unique_ptr<AssetProviderBase>> m_providers;
    std::optional<Pending<std::shared_ptr<Bundle>>> m_request;
    std::shared_ptr<Bundle> m_cacheBundle;
    ELoaderStates m_states = ELoaderStates::None;
    int m_refCount = 0;
    bool m_isSceneLoader = false;
};

}  // namespace tide

#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/assets/asset_operation_handle.h"
#include "framework/assets/asset_type.h"
#include "framework/assets/bundle_services.h"
#include "framework/assets/decrypt_services.h"
#include "framework/module/module_singleton.h"
#include "framework/time/timer.h"

namespace tide {

struct SceneInstanceParam;

/// Loads assets by location, such as "UIPanel/UITips", and unloads the bundles that no handle refers to any more.
/// An asynchronous request ends in a later frame unless the asset is there already; a failed one ends too, without an
/// asset. Every handle has to be released, by hand or by keeping it in a `ScopedAssetHandle`.
class ResourceManager final : public ModuleSingleton<ResourceManager> {
public:
    struct CreateParameters {
        std::string LocationRoot;
        bool SimulationOnEditor = false;
        int RuntimeMaxLoadingCount = std::numeric_limits<int>::max();
        std::shared_ptr<IBundleServices> BundleServices;
        std::shared_ptr<IDecryptServices> DecryptServices;
        /// Seconds between two unloadings of the unused bundles; 0 for never.
        float AutoReleaseInterval = 0;
    };

    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;
    void OnGUI() override;

    template <class T>
    [[nodiscard]] AssetOperationHandle LoadAssetAsync(std::string_view location) {
        return LoadAssetAsync(AssetTypeOf<T>(), AssetLocation<T>(location));
    }
    /// The handle is done on return.
    template <class T>
    [[nodiscard]] AssetOperationHandle LoadAssetSync(std::string_view location) {
        return LoadAssetSync(AssetTypeOf<T>(), AssetLocation<T>(location));
    }
    template <class T>
    [[nodiscard]] AssetOperationHandle LoadSubAssetsAsync(std::string_view location) {
        return LoadSubAssetsAsync(AssetTypeOf<T>(), location);
    }
    template <class T>
    [[nodiscard]] AssetOperationHandle LoadSubAssetsSync(std::string_view location) {
        return LoadSubAssetsSync(AssetTypeOf<T>(), location);
    }

    [[nodiscard]] AssetOperationHandle LoadAssetAsync(AssetType type, std::string_view location);
    [[nodiscard]] AssetOperationHandle LoadAssetSync(AssetType type, std::string_view location);
    [[nodiscard]] AssetOperationHandle LoadSubAssetsAsync(AssetType type, std::string_view location);
    [[nodiscard]] AssetOperationHandle LoadSubAssetsSync(AssetType type, std::string_view location);
    [[nodiscard]] AssetOperationHandle LoadSceneAsync(std::string_view location, const SceneInstanceParam& param);

    void Release(AssetOperationHandle& handle) { handle.Release(); }
    void UnloadUnusedAssets();
    void UnloadAllAssets();
    AssetBundleInfo GetAssetBundleInfo(std::string_view location) const;

private:
    std::optional<Timer> m_releaseTimer;
};

}  // namespace tide

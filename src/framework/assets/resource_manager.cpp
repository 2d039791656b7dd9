/*
 * Gives the game one entry point to the asset system. `OnCreate` has to run first, since it sets
 * up the loaders that everything else uses, and `OnUpdate` then drives them each frame. A load
 * call finds or makes the loader of the location's bundle, and asks it for the asset by file name.
 */
#include "framework/assets/resource_manager.h"

#include <stdexcept>

#include "framework/assets/asset_path_helper.h"
#include "framework/assets/asset_system.h"
#include "framework/console/console_gui.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace tide {

using AssetPathHelper::GetFileName;

void ResourceManager::OnCreate(const std::any& createParam) {
    // The pointer form of `any_cast` gives null for an empty or differently typed value, so the
    // check below can throw a clearer error.
    const auto* param = std::any_cast<CreateParameters>(&createParam);
    if (!param) throw std::invalid_argument("ResourceManager create param is invalid.");

    AssetSystem::Initialize(param->LocationRoot, param->SimulationOnEditor, param->RuntimeMaxLoadingCount,
                            param->BundleServices, param->DecryptServices);
    // With an interval of 0 there is no timer, and unused bundles stay until `UnloadUnusedAssets`
    // is called.
    if (param->AutoReleaseInterval > 0) m_releaseTimer = Timer::CreatePepeatTimer(0, param->AutoReleaseInterval);
}

void ResourceManager::OnUpdate() {
    AssetSystem::UpdatePoll();
    // The poll comes first, so the unloading works on this frame's state. Unscaled time keeps the
    // interval in real seconds when the game's time is slowed.
    if (m_releaseTimer && m_releaseTimer->Update(Clock::UnscaledDelta())) AssetSystem::UnloadUnusedAssets();
}

void ResourceManager::OnGUI() {
    ConsoleGUI::Lable(Format("[ResourceManager] Virtual simulation : {0}", AssetSystem::SimulationOnEditor()));
    ConsoleGUI::Lable(Format("[ResourceManager] Loader total count : {0}", AssetSystem::GetLoaderCount()));
    ConsoleGUI::Lable(Format("[ResourceManager] Loader failed count : {0}", AssetSystem::GetLoaderFailedCount()));
}

AssetOperationHandle ResourceManager::LoadAssetAsync(AssetType type, std::string_view location) {
    // The whole location selects the bundle, and its last part the asset: "UIPanel/UITips" asks
    // for "UITips".
    return AssetSystem::CreateLoader(location).LoadAssetAsync(GetFileName(location), type);
}

AssetOperationHandle ResourceManager::LoadAssetSync(AssetType type, std::string_view location) {
    AssetBundleLoader& loader = AssetSystem::CreateLoader(location);
    // The request is made before the load is forced, so that the forced load includes it and the
    // handle is done on return.
    AssetOperationHandle handle = loader.LoadAssetAsync(GetFileName(location), type);
    loader.ForceSyncLoad();
    return handle;
}

AssetOperationHandle ResourceManager::LoadSubAssetsAsync(AssetType type, std::string_view location) {
    return AssetSystem::CreateLoader(location).LoadSubAssetsAsync(GetFileName(location), type);
}

AssetOperationHandle ResourceManager::LoadSubAssetsSync(AssetType type, std::string_view location) {
    AssetBundleLoader& loader = AssetSystem::CreateLoader(location);
    AssetOperationHandle handle = loader.LoadSubAssetsAsync(GetFileName(location), type);
    // Forced after the request, for the same reason as in `LoadAssetSync`.
    loader.ForceSyncLoad();
    return handle;
}

AssetOperationHandle ResourceManager::LoadSceneAsync(std::string_view location, const SceneInstanceParam& param) {
    return AssetSystem::CreateLoader(location).LoadSceneAsync(GetFileName(location), param);
}

void ResourceManager::UnloadUnusedAssets() {
    AssetSystem::UnloadUnusedAssets();
}

void ResourceManager::UnloadAllAssets() {
    // The exception for a bundle still in use passes through to the caller, so handles have to be
    // released beforehand.
    AssetSystem::UnloadAllAssets();
}

AssetBundleInfo ResourceManager::GetAssetBundleInfo(std::string_view location) const {
    return AssetSystem::GetAssetBundleInfo(location);
}

}  // namespace tide

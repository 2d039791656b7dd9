/*
 * Starts the load of one scene and reports it as a percentage: Load keeps the operation in
 * m_handle, which Progress reads and UnLoad releases.
 */
#include "framework/scenes/asset_scene.h"

#include "engine/core/maths.h"
#include "framework/assets/resource_manager.h"

namespace tide {

int AssetScene::Progress() const {
    return ToInt(m_handle->Progress() * kComplete);
}

void AssetScene::Load(SceneInstanceParam param, SceneCallback callback) {
    if (m_handle->IsValid()) return;
    m_handle = ResourceManager::Instance()->LoadSceneAsync(m_location, param);
    m_handle.Completed(
        [callback = std::move(callback)](const AssetOperationHandle& handle) { callback(handle.AssetInstance()); });
}

}  // namespace tide

/*
 * Loads one clip through the resource manager, with the asset handle itself as the record that a
 * load was already requested.
 */
#include "framework/audio/asset_audio.h"

#include "framework/assets/resource_manager.h"

namespace tide {

void AssetAudio::Load(Callback<Asset<SoundClip>> callback) {
    if (m_handle->IsValid()) return;
    m_handle = ResourceManager::Instance()->LoadAssetAsync<SoundClip>(m_location);
    m_handle.Completed([callback = std::move(callback)](const AssetOperationHandle& handle) {
        callback(handle.AssetObject<SoundClip>());
    });
}

}  // namespace tide

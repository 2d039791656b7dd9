#pragma once

#include <string>

#include "engine/audio/sound_clip.h"
#include "framework/assets/asset_operation_handle.h"

namespace tide {

enum class EAudioLayer { Music, Ambient, Voice, Sound };

/// One clip in `AudioManager`'s cache.
class AssetAudio {
public:
    AssetAudio(std::string location, EAudioLayer layer) : m_location(std::move(location)), m_layer(layer) {}

    const std::string& Location() const { return m_location; }
    /// The layer that first asked for it.
    EAudioLayer AudioLayer() const { return m_layer; }
    /// Null while loading, and for good after a failure.
    Asset<SoundClip> Clip() const { return m_handle->AssetObject<SoundClip>(); }

    /// Calls back with the clip, or null. When already loading or loaded it does nothing at all.
    void Load(Callback<Asset<SoundClip>> callback);
    void UnLoad() { m_handle.Release(); }

private:
    std::string m_location;
    EAudioLayer m_layer;
    ScopedAssetHandle m_handle;
};

}  // namespace tide

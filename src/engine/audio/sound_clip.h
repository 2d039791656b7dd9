#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "platform/audio_out.h"

namespace tide {

/// A sound or a piece of music, baked as ".ogg" or ".wav".
class SoundClip final : public AssetBase {
public:
    /// Throws when the bytes are neither.
    explicit SoundClip(std::string bytes) : m_data(std::make_shared<SoundData>("", bytes)) {}
    static Asset<SoundClip> Decode(std::string bytes) { return std::make_shared<SoundClip>(std::move(bytes)); }

    float Seconds() const { return m_data->Seconds(); }
    /// The sound for a speaker, named after the clip's location.
    std::shared_ptr<const SoundData> Data() const;

private:
    std::shared_ptr<SoundData> m_data;
};

}  // namespace tide

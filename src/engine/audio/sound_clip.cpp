#include "engine/audio/sound_clip.h"

namespace tide {

TIDE_ASSET(SoundClip, ".ogg");
TIDE_ASSET(SoundClip, ".wav");

std::shared_ptr<const SoundData> SoundClip::Data() const {
    // An asset learns its location only after it has been decoded.
    m_data->SetName(Location());
    return m_data;
}

}  // namespace tide

/*
 * Hands clips to the speaker only while the component runs; `Play` remembers its clip either way,
 * `PlayOneShot` does not.
 */
#include "engine/audio/sound_source.h"

#include <utility>

namespace tide {

TIDE_COMPONENT(SoundSource);

void SoundSource::Play(Asset<SoundClip> clip, bool loop) {
    m_clip = std::move(clip);
    if (m_clip && IsRunning()) m_speaker.Play(m_clip->Data(), loop);
}

void SoundSource::PlayOneShot(const SoundClip& clip) {
    if (IsRunning()) m_speaker.PlayOneShot(clip.Data());
}

}  // namespace tide

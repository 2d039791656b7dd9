#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"
#include "platform/audio_out.h"

namespace tide {

/// Plays one clip, and any number of overlapping one-shots, under one volume and mute switch. It is silent while it is
/// not running.
class SoundSource final : public Component {
public:
    /// The clip last given to `Play`, also after it has stopped.
    const Asset<SoundClip>& Clip() const { return m_clip; }

    /// From the beginning, in place of the clip before.
    void Play(Asset<SoundClip> clip, bool loop = false);
    void PlayOneShot(const SoundClip& clip);
    void Stop() { m_speaker.Stop(); }
    void Pause() { m_speaker.Pause(); }
    void Resume() { m_speaker.Resume(); }
    bool IsPlaying() const { return m_speaker.IsPlaying(); }

    float Volume() const { return m_speaker.Volume(); }
    /// Clamped to 0..1.
    void SetVolume(float volume) { m_speaker.SetVolume(volume); }
    bool IsMuted() const { return m_speaker.IsMuted(); }
    void SetMuted(bool muted) { m_speaker.SetMuted(muted); }

private:
    void OnDisable() override { Stop(); }

    Speaker m_speaker;
    Asset<SoundClip> m_clip;
};

}  // namespace tide

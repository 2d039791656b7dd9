#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// A sound ready to be played.
class SoundData {
public:
    /// From the bytes of an Ogg Vorbis or WAV file; throws when they are neither. `AudioOut::Playing` shows the name.
    SoundData(std::string name, std::string_view bytes);
    ~SoundData();

    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }
    float Seconds() const { return m_seconds; }

    /// What the device plays; null when there is none.
    struct Samples;
    Samples* DeviceSamples() const { return m_samples.get(); }

private:
    std::string m_name;
    float m_seconds = 0;
    std::unique_ptr<Samples> m_samples;
};

/// Plays one main sound, such as music, and any number of overlapping one-shots, under one volume and mute switch.
/// What is playing follows frame time alone, so it is the same with and without a device. Falls silent when destroyed.
class Speaker {
public:
    Speaker() = default;
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// Replaces the main sound.
    void Play(std::shared_ptr<const SoundData> sound, bool loop = false);
    void PlayOneShot(std::shared_ptr<const SoundData> sound, float volume = 1);
    /// These three act on the main sound and the one-shots under way.
    void Stop();
    void Pause();
    void Resume();

    /// Whether the main sound is under way and not paused. Muting does not stop it.
    bool IsPlaying() const;

    float Volume() const { return m_volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    bool IsMuted() const { return m_muted; }
    void SetMuted(bool muted);

private:
    float m_volume = 1;
    bool m_muted = false;
};

/// The sound device, and what all speakers are playing.
namespace AudioOut {

struct PlayingSound {
    std::string name;
    /// As heard: 0 when muted.
    float volume = 0;
    bool loop = false;
    bool paused = false;
};

/// Oldest first.
std::vector<PlayingSound> Playing();

/// Call before any sound is loaded. When there is no device the game stays silent and nothing else changes.
void OpenDevice();
/// Whether `OpenDevice` found one.
bool HasDevice();
/// Moves every sound on and ends the finished ones. The host calls it once a frame.
void Advance(float seconds);
/// Holds all sound while the game is in the background.
void Suspend(bool suspended);

}  // namespace AudioOut
}  // namespace tide

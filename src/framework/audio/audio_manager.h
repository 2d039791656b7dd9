#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "engine/audio/sound_source.h"
#include "engine/core/signal.h"
#include "engine/motion/tween.h"
#include "framework/audio/asset_audio.h"
#include "framework/module/module_singleton.h"

namespace tide {

/// Plays every sound of the game by location, such as "Audio/UI/click", on one source for each layer. A clip is loaded
/// by its first request, plays when it arrives and then stays cached; requests that come while it loads are dropped.
/// An empty location plays nothing.
class AudioManager final : public ModuleSingleton<AudioManager> {
public:
    /// The music's fades in milliseconds, from the constants table.
    struct CreateParameters {
        int FadeIn = 0;
        int FadeOut = 0;
    };

    /// The publisher's ad layer raises this; the flag goes to `PauseMusic`.
    static Signal<bool>& AudioHook();

    void OnCreate(const std::any& createParam) override;
    void OnGUI() override;

    /// With a fade, audible music fades out first, and the new one rises to full volume whatever the setting.
    void PlayMusic(const std::string& location, bool loop = true, bool fade = true);
    void StopMusic(bool fade = true);
    /// Fades to that volume and then stops the music.
    void FadeOutMusicVolume(int volPercent);
    void PauseMusic(bool pause);

    /// Overlaps earlier sounds. While sounds are muted the clip is not even loaded.
    void PlaySound(const std::string& location);
    /// The same on a source of the caller's, if that is running.
    void PlaySound(Ref<SoundSource> audioSource, const std::string& location);
    void PlayAmbient(const std::string& location, bool loop);
    void PlayVoice(const std::string& location);

    void Preload(const std::string& location, EAudioLayer layer);
    /// Forgets the clips that were first requested for the layer.
    void Release(EAudioLayer layer);
    void ReleaseAll() { m_assets.clear(); }

    void Stop(EAudioLayer layer) { GetAudioSource(layer)->Stop(); }
    bool IsMute(EAudioLayer layer) const { return GetAudioSource(layer)->IsMuted(); }
    void Mute(bool isMute);
    void Mute(EAudioLayer layer, bool isMute) { GetAudioSource(layer)->SetMuted(isMute); }
    void Volume(float volume);
    void Volume(EAudioLayer layer, float volume) { GetAudioSource(layer)->SetVolume(volume); }
    float GetVolume(EAudioLayer layer) const { return GetAudioSource(layer)->Volume(); }
    /// Throws for a value that is no layer.
    Ref<SoundSource> GetAudioSource(EAudioLayer layer) const { return m_sources.at(static_cast<std::size_t>(layer)); }

private:
    static constexpr std::array kLayerNames{"Music", "Ambient", "Voice", "Sound"};

    void PlayAudioClip(EAudioLayer layer, const std::string& location, bool isLoop) {
        PlayOn(GetAudioSource(layer), layer, location, isLoop);
    }
    void PlayOn(Ref<SoundSource> source, EAudioLayer layer, const std::string& location, bool isLoop);
    void FadeInMusic(const std::string& location, bool loop);
    /// Takes the place of the fade under way.
    void FadeMusic(float volume, int milliseconds, Callback<> then = {});

    CreateParameters m_fades;
    std::unordered_map<std::string, AssetAudio> m_assets;
    std::array<Ref<SoundSource>, kLayerNames.size()> m_sources;
    Tween m_musicTween;
};

}  // namespace tide

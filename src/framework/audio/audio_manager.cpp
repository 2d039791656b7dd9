/*
 * Plays clips on one source per layer. The Play methods end in PlayOn, which either starts a load
 * that plays on completion or plays the cached clip at once. Music can also pass through
 * FadeMusic, which moves the music source's volume with the single tween in m_musicTween and can
 * chain a next step. OnCreate must run first, since it stores the fade times and builds the
 * sources that playback uses.
 */
#include "framework/audio/audio_manager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "framework/console/console_gui.h"
#include "platform/slot.h"

namespace tide {
namespace {

/// Music below this is not worth fading out.
constexpr float kAudibleVolume = 0.1f;

Slot<Signal<bool>> g_audioHook;

}  // namespace

Signal<bool>& AudioManager::AudioHook() {
    return *g_audioHook;
}

void AudioManager::OnCreate(const std::any& createParam) {
    // The pointer form of any_cast gives null for another type or an empty any, so both end in the
    // exception below.
    const auto* param = std::any_cast<CreateParameters>(&createParam);
    if (!param) throw std::invalid_argument("AudioManager create param is invalid.");
    m_fades = *param;

    const Ref<Node> root = Node::Create("[AudioManager]");
    root->KeepAcrossLoads();
    // The names must stand in the order of EAudioLayer, whose values index m_sources: Voice is 2
    // and gets the source named "Voice".
    for (std::size_t layer = 0; layer < m_sources.size(); ++layer)
        m_sources[layer] = Node::Create(kLayerNames[layer], root)->Add<SoundSource>();
    // Comes after the loop because PauseMusic uses the music source.
    AudioHook().Add(Bind(this, &AudioManager::PauseMusic));
}

void AudioManager::OnGUI() {
    ConsoleGUI::Lable(fmt::format("[AudioManager] Audio total count : {}", m_assets.size()));
}

void AudioManager::PlayMusic(const std::string& location, bool loop, bool fade) {
    if (location.empty()) return;
    if (!fade) return PlayAudioClip(EAudioLayer::Music, location, loop);

    const Ref<SoundSource> music = GetAudioSource(EAudioLayer::Music);
    if (!music->Clip() || music->Volume() < kAudibleVolume) return FadeInMusic(location, loop);
    FadeMusic(0, m_fades.FadeOut, Bind(this, [this, location, loop] { FadeInMusic(location, loop); }));
}

void AudioManager::StopMusic(bool fade) {
    if (fade) {
        FadeOutMusicVolume(0);
    } else {
        Stop(EAudioLayer::Music);
    }
}

void AudioManager::FadeOutMusicVolume(int volPercent) {
    FadeMusic(static_cast<float>(volPercent) / 100, m_fades.FadeOut, Bind(this, [this] { Stop(EAudioLayer::Music); }));
}

void AudioManager::PauseMusic(bool pause) {
    const Ref<SoundSource> music = GetAudioSource(EAudioLayer::Music);
    pause ? music->Pause() : music->Resume();
}

void AudioManager::PlaySound(const std::string& location) {
    PlaySound(GetAudioSource(EAudioLayer::Sound), location);
}

void AudioManager::PlaySound(Ref<SoundSource> audioSource, const std::string& location) {
    // The mute test reads the manager's Sound layer even when the source is the caller's.
    if (!audioSource || !audioSource->IsRunning() || IsMute(EAudioLayer::Sound)) return;
    PlayOn(std::move(audioSource), EAudioLayer::Sound, location, false);
}

void AudioManager::PlayAmbient(const std::string& location, bool loop) {
    PlayAudioClip(EAudioLayer::Ambient, location, loop);
}

void AudioManager::PlayVoice(const std::string& location) {
    if (!IsMute(EAudioLayer::Voice)) PlayAudioClip(EAudioLayer::Voice, location, false);
}

void AudioManager::Preload(const std::string& location, EAudioLayer layer) {
    m_assets.try_emplace(location, location, layer).first->second.Load({});
}

void AudioManager::Release(EAudioLayer layer) {
    // The layer is the one recorded at the first request: a clip requested for Voice and later
    // played as Ambient leaves with Voice.
    std::erase_if(m_assets, [layer](const auto& entry) { return entry.second.AudioLayer() == layer; });
}

void AudioManager::Mute(bool isMute) {
    for (const Ref<SoundSource>& source : m_sources) source->SetMuted(isMute);
}

void AudioManager::Volume(float volume) {
    for (const Ref<SoundSource>& source : m_sources) source->SetVolume(volume);
}

void AudioManager::PlayOn(Ref<SoundSource> source, EAudioLayer layer, const std::string& location, bool isLoop) {
    if (location.empty()) return;
    const auto play = [source, layer, isLoop](const Asset<SoundClip>& clip) {
        // The clip is null after a failed load, and also when a cached entry is still loading.
        if (!clip || !source) return;
        layer == EAudioLayer::Sound ? source->PlayOneShot(*clip) : source->Play(clip, isLoop);
    };
    const auto [entry, isNew] = m_assets.try_emplace(location, location, layer);
    if (isNew) {
        entry->second.Load(play);
    } else {
        play(entry->second.Clip());
    }
}

void AudioManager::FadeInMusic(const std::string& location, bool loop) {
    // FadeMusic starts from the current volume, so the zero must be set before it.
    Volume(EAudioLayer::Music, 0);
    PlayAudioClip(EAudioLayer::Music, location, loop);
    FadeMusic(1, m_fades.FadeIn);
}

void AudioManager::FadeMusic(float volume, int milliseconds, Callback<> then) {
    const Ref<SoundSource> music = GetAudioSource(EAudioLayer::Music);
    const float seconds = static_cast<float>(milliseconds) / 1000;
    m_musicTween.Kill();
    // Starting from the present volume avoids a jump when one fade replaces another: a rise cut
    // off at 0.4 by StopMusic falls from 0.4 to 0, over the full fade-out time.
    m_musicTween = Tweens::Value(music, music->Volume(), volume, seconds, Bind(music.Get(), &SoundSource::SetVolume))
                       .OnComplete(std::move(then));
}

}  // namespace tide

/*
 * Getters read straight from the preference store and setters write there before they touch
 * AudioManager, so no copy of a setting is kept here. InitAudioSetting sends each stored value
 * through its own setter, which needs a working AudioManager instance.
 */
#include "framework/audio/audio_player_setting.h"

#include <string_view>

#include "framework/audio/audio_manager.h"
#include "framework/util/game_utility.h"
#include "platform/preferences.h"

namespace tide::AudioPlayerSetting {
namespace {

// These strings name the stored values; changing one makes the player's earlier choice
// unreachable.
constexpr std::string_view kMusicMuteKey = "StrMusicMuteKey";
constexpr std::string_view kSoundMuteKey = "StrSoundMuteKey";
constexpr std::string_view kAudioVolumeKey = "StrAudioVolumeKey";

}  // namespace

void InitAudioSetting() {
    SetMusicMute(MusicMute());
    SetSoundMute(SoundMute());
    SetAudioVolume(AudioVolume());
}

bool MusicMute() {
    return GameUtility::PlayerGetBool(kMusicMuteKey);
}

void SetMusicMute(bool mute) {
    GameUtility::PlayerSetBool(kMusicMuteKey, mute);
    for (const EAudioLayer layer : {EAudioLayer::Music, EAudioLayer::Ambient, EAudioLayer::Voice})
        AudioManager::Instance()->Mute(layer, mute);
}

bool SoundMute() {
    return GameUtility::PlayerGetBool(kSoundMuteKey);
}

void SetSoundMute(bool mute) {
    GameUtility::PlayerSetBool(kSoundMuteKey, mute);
    AudioManager::Instance()->Mute(EAudioLayer::Sound, mute);
}

float AudioVolume() {
    // Full volume until a value has been stored.
    return Preferences::GetFloat(kAudioVolumeKey, 1);
}

void SetAudioVolume(float volume) {
    Preferences::SetFloat(kAudioVolumeKey, volume);
    AudioManager::Instance()->Volume(volume);
}

}  // namespace tide::AudioPlayerSetting

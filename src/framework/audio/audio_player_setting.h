#pragma once

/// The player's audio settings. Each setter stores its value in the preference store and applies it to `AudioManager`.
namespace tide::AudioPlayerSetting {

/// Applies what is stored; called once at the start.
void InitAudioSetting();

/// Covers the Music, Ambient and Voice layers.
bool MusicMute();
void SetMusicMute(bool mute);

bool SoundMute();
void SetSoundMute(bool mute);

/// Of all four layers.
float AudioVolume();
void SetAudioVolume(float volume);

}  // namespace tide::AudioPlayerSetting

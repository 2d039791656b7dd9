/*
 * Keeps a list of voices that says what is playing, and makes SDL_mixer follow it. Speakers change
 * the list through `Start`, `StopWhere` and `SetPaused`, and `Apply` carries volume and pause over
 * to a voice's channel. `Advance` moves the voices by frame time and drops the finished ones, so
 * the list runs the same without a device. `OpenDevice` has to come before sounds are loaded,
 * since a sound is decoded for the device only if one is open by then.
 */
#include "platform/audio_out.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/log.h"
#include "platform/slot.h"

namespace tide {

struct SoundData::Samples {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
};

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 48;
constexpr int kNoChannel = -1;

/// One sound under way.
struct Voice {
    // Not owned. The speaker's destructor removes its voices, so the pointer does not outlive it.
    const Speaker* speaker = nullptr;
    // Shared, so that the samples stay alive while the voice is listed, even if everyone else lets
    // go of the sound.
    std::shared_ptr<const SoundData> sound;
    bool main = false;
    bool loop = false;
    float volume = 1;
    bool paused = false;
    // Seconds of frame time played so far; it stays 0 for a looping voice.
    float position = 0;
    // A voice without a channel is silent but still runs its full length.
    int channel = kNoChannel;

    float HeardVolume() const { return speaker->IsMuted() ? 0 : speaker->Volume() * volume; }
};

struct Mixer {
    ~Mixer() {
        // Goes first, so that samples held only by a voice are freed while the mixer is still
        // open.
        voices.clear();
        if (!hasDevice) return;
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::vector<Voice> voices;
    bool hasDevice = false;
    bool suspended = false;
};

Slot<Mixer> g_mixer;

SDL_RWops* StreamOf(std::string_view bytes) {
    // SDL does not copy the bytes, so they must outlive the stream. Both users pass `SDL_TRUE`,
    // which makes the loader free the stream.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    // Goes from the last byte to the first, so the first ends up lowest: the bytes 44 AC 00 00
    // (hex) give 0xAC44, which is 44100.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<unsigned char>(*byte);
    return value;
}

/// The first page tells the sample rate and the last the sample count, so the length needs no decoding. 0 on failure.
float OggSeconds(std::string_view bytes) {
    // Counted from the start of the marker: 7 bytes of marker, 4 of version and 1 of channel count
    // come before the rate.
    constexpr std::size_t kRateOffset = 12;
    constexpr std::size_t kCountOffset = 6;
    const std::size_t header = bytes.find("\x01vorbis");
    // The length is passed because the text ends in a zero byte, the page's version, which a plain
    // literal would lose.
    const std::size_t lastPage = bytes.rfind(std::string_view("OggS\0", 5));
    if (header == bytes.npos || lastPage == bytes.npos || header + kRateOffset > lastPage ||
        lastPage + kCountOffset > bytes.size()) {
        return 0;
    }
    const auto rate = static_cast<float>(LittleEndian(bytes.substr(header + kRateOffset, 4)));
    // 441000 samples at a rate of 44100 make 10 seconds. A rate of 0 counts as a failure.
    return rate > 0 ? static_cast<float>(LittleEndian(bytes.substr(lastPage + kCountOffset, 8))) / rate : 0;
}

float WavSeconds(std::string_view bytes) {
    SDL_AudioSpec form;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(StreamOf(bytes), SDL_TRUE, &form, &samples, &size)) return 0;
    SDL_FreeWAV(samples);
    // 16-bit stereo has 2 * 16 / 8 = 4 bytes a frame, so 176400 bytes at 44100 Hz last one second.
    const int bytesPerFrame = form.channels * SDL_AUDIO_BITSIZE(form.format) / 8;
    return static_cast<float>(size) / static_cast<float>(bytesPerFrame) / static_cast<float>(form.freq);
}

/// Makes the device agree with the voice.
void Apply(const Voice& voice) {
    if (voice.channel == kNoChannel) return;
    Mix_Volume(voice.channel, static_cast<int>(voice.HeardVolume() * MIX_MAX_VOLUME));
    // The two reasons are kept apart, so coming back from the background does not resume what a
    // speaker had paused.
    const bool held = voice.paused || g_mixer->suspended;
    if (held == (Mix_Paused(voice.channel) != 0)) return;
    if (held) {
        Mix_Pause(voice.channel);
    } else {
        Mix_Resume(voice.channel);
    }
}

int FreeChannel() {
    for (int channel = 0; channel < kChannels; ++channel) {
        // Both tests are needed: the device may still play the tail of a voice already dropped
        // from the list, and a listed voice may have a channel that has already run out.
        if (!Mix_Playing(channel) && !std::ranges::count(g_mixer->voices, channel, &Voice::channel)) return channel;
    }
    return kNoChannel;
}

void Start(Voice voice) {
    if (!voice.sound) return;
    if (g_mixer->hasDevice && voice.sound->DeviceSamples()) voice.channel = FreeChannel();
    if (voice.channel != kNoChannel) {
        // Once before the start, so that a muted sound is never heard, and once after, since starting unpauses.
        Apply(voice);
        Mix_PlayChannel(voice.channel, voice.sound->DeviceSamples()->chunk.get(), voice.loop ? -1 : 0);
        Apply(voice);
    }
    g_mixer->voices.push_back(std::move(voice));
}

template <class Condition>
void StopWhere(Condition condition) {
    Mixer* mixer = g_mixer.Peek();
    if (!mixer) return;
    for (const Voice& voice : mixer->voices) {
        // Halting comes before the erasing, which loses the channel number. The condition is asked
        // twice for each voice, so it must not change anything.
        if (condition(voice) && voice.channel != kNoChannel) Mix_HaltChannel(voice.channel);
    }
    std::erase_if(mixer->voices, condition);
}

void SetPaused(const Speaker* speaker, bool paused) {
    for (Voice& voice : g_mixer->voices) {
        if (voice.speaker == speaker) voice.paused = paused;
    }
    std::ranges::for_each(g_mixer->voices, Apply);
}

}  // namespace

SoundData::SoundData(std::string name, std::string_view bytes)
    : m_name(std::move(name)), m_seconds(bytes.starts_with("OggS") ? OggSeconds(bytes) : WavSeconds(bytes)) {
    // A length of 0 is refused because `Advance` ends a voice by its length.
    if (m_seconds <= 0) throw std::runtime_error(fmt::format("\"{}\" is not an Ogg Vorbis or WAV sound", m_name));
    if (!g_mixer->hasDevice) return;
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(StreamOf(bytes), SDL_TRUE)) {
        m_samples = std::make_unique<Samples>(Samples{{chunk, &Mix_FreeChunk}});
    } else {
        // The sound stays usable: it runs for its length in silence.
        Log::Error("Cannot decode the sound \"{}\": {}", m_name, Mix_GetError());
    }
}

SoundData::~SoundData() = default;

Speaker::~Speaker() {
    Stop();
}

void Speaker::Play(std::shared_ptr<const SoundData> sound, bool loop) {
    // Comes before the null check in `Start`, so playing a null sound just ends the main one.
    // One-shots go on.
    StopWhere([&](const Voice& voice) { return voice.speaker == this && voice.main; });
    Start({.speaker = this, .sound = std::move(sound), .main = true, .loop = loop});
}

void Speaker::PlayOneShot(std::shared_ptr<const SoundData> sound, float volume) {
    Start({.speaker = this, .sound = std::move(sound), .volume = std::clamp(volume, 0.0f, 1.0f)});
}

void Speaker::Stop() {
    StopWhere([&](const Voice& voice) { return voice.speaker == this; });
}

void Speaker::Pause() {
    SetPaused(this, true);
}

void Speaker::Resume() {
    SetPaused(this, false);
}

bool Speaker::IsPlaying() const {
    return std::ranges::any_of(
        g_mixer->voices, [&](const Voice& voice) { return voice.speaker == this && voice.main && !voice.paused; });
}

void Speaker::SetVolume(float volume) {
    // Written as a comparison, so that a NaN becomes 0 too.
    m_volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    std::ranges::for_each(g_mixer->voices, Apply);
}

void Speaker::SetMuted(bool muted) {
    m_muted = muted;
    std::ranges::for_each(g_mixer->voices, Apply);
}

std::vector<AudioOut::PlayingSound> AudioOut::Playing() {
    std::vector<PlayingSound> sounds;
    for (const Voice& voice : g_mixer->voices) {
        sounds.push_back({voice.sound->Name(), voice.HeardVolume(), voice.loop, voice.paused || g_mixer->suspended});
    }
    return sounds;
}

void AudioOut::OpenDevice() {
    if (g_mixer->hasDevice) return;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    g_mixer->hasDevice = hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
    if (g_mixer->hasDevice) {
        Mix_AllocateChannels(kChannels);
        return;
    }
    Log::Warning("Playing without sound: {}", SDL_GetError());
    // With `hasDevice` false the mixer's destructor leaves SDL alone, so a driver that started
    // without the mixer is released here.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOut::HasDevice() {
    return g_mixer->hasDevice;
}

void AudioOut::Advance(float seconds) {
    if (g_mixer->suspended) return;
    for (Voice& voice : g_mixer->voices) {
        // A looping voice never moves on, so it cannot reach its end below.
        if (!voice.paused && !voice.loop) voice.position += seconds;
    }
    // The device lags by a buffer or two, so its channel is left to play the tail.
    std::erase_if(g_mixer->voices, [](const Voice& voice) { return voice.position >= voice.sound->Seconds(); });
}

void AudioOut::Suspend(bool suspended) {
    g_mixer->suspended = suspended;
    std::ranges::for_each(g_mixer->voices, Apply);
}

}  // namespace tide

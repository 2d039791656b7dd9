/*
 * Checks which sounds are playing as time is advanced by hand, and what reaches an output device.
 * The first test needs no device, since AudioOut::Advance alone moves the sounds on. The second
 * opens a device that writes to a file and looks for anything but silence in it.
 */
#include "platform/audio_out.h"

#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/slot.h"
#include "platform/temp_folder.h"

namespace tide {
namespace {

// Needs the sox tool, which picks the format from the file name's ending. The sound is read into
// memory before the folder goes.
std::shared_ptr<const SoundData> Tone(const std::string& fileName, float seconds) {
    const TempFolder folder;
    const std::string file = folder / fileName;
    EXPECT_EQ(std::system(fmt::format("sox -V1 -n -r 22050 -b 16 '{}' synth {} sine 440", file, seconds).c_str()), 0);
    return std::make_shared<SoundData>(fileName, Files::Read(file).value());
}

std::string PlayingNames() {
    std::string names;
    for (const AudioOut::PlayingSound& sound : AudioOut::Playing()) names += sound.name + ' ';
    return names;
}

TEST(AudioOut, SoundsOverlapPauseAndEndByFrameTime) {
    Speaker speaker;
    // The second Play replaces this sound, while the one-shots are added beside it.
    speaker.Play(Tone("old.wav", 1), true);
    speaker.Play(Tone("music.wav", 0.1f), true);
    speaker.PlayOneShot(Tone("long.ogg", 1));
    speaker.PlayOneShot(Tone("short.wav", 0.5f));
    AudioOut::Advance(0.45f);
    speaker.Pause();
    // Nine seconds would outlast both one-shots, but paused sounds do not age.
    AudioOut::Advance(9);
    EXPECT_FALSE(speaker.IsPlaying());
    EXPECT_EQ(PlayingNames(), "music.wav long.ogg short.wav ");

    speaker.Resume();
    // Now 0.95 seconds played: the 0.5 second sound is over, the 1 second one is not. The next 0.1
    // ends that too, and the looping music stays.
    AudioOut::Advance(0.5f);
    EXPECT_EQ(PlayingNames(), "music.wav long.ogg ");
    AudioOut::Advance(0.1f);
    EXPECT_EQ(PlayingNames(), "music.wav ");
    EXPECT_THROW(SoundData("junk", "OggS and no more"), std::runtime_error);
}

TEST(AudioOut, ADeviceGetsSamplesUnlessMuted) {
    for (const bool muted : {false, true}) {
        // SDL's "disk" device writes what it would have played to a file.
        const TempFolder folder;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), 1);
        AudioOut::OpenDevice();
        Speaker speaker;
        speaker.SetMuted(muted);
        speaker.Play(Tone("music.ogg", 0.2f), true);
        // A muted speaker must still feed the device zeros, or the file would not grow and the
        // wait would not end.
        const auto enough = std::filesystem::file_size(folder / "heard") + 20000;
        while (std::filesystem::file_size(folder / "heard") < enough) std::this_thread::yield();
        ClearSlots();
        EXPECT_EQ(Files::Read(folder / "heard").value().find_first_not_of('\0') == std::string::npos, muted);
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace tide

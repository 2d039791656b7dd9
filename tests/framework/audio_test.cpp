/*
 * Plays short silent clips through the audio module and compares a text listing of the audible
 * sounds with the expected names and volumes. The fixture fills a content folder first and then
 * starts the resources and the manager. Tests alternate calls on the manager with After, which
 * moves time forward before it lists, so an expectation depends on the steps before it.
 */
#include <gtest/gtest.h>

#include "framework/assets/asset_system.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_player_setting.h"
#include "framework/module/orvex_engine.h"
#include "framework/sample_content.h"
#include "framework/util/game_utility.h"
#include "platform/preferences.h"
#include "platform/slot.h"
#include "support/framework.h"
#include "support/log_watch.h"

namespace tide {
namespace {

/// One second of silence: 8-bit mono at 8000 Hz.
std::string Wav() {
    constexpr int kRate = 8000;
    // 36 counts the header bytes after the size field. 0x10001 packs two 16-bit fields, PCM format
    // 1 and one channel; 0x80001 packs a block size of 1 and 8 bits per sample. With one byte per
    // sample, the sample rate, byte rate and data length are the same number.
    const auto number = GameUtility::StructToBytes<int>;
    return "RIFF" + number(36 + kRate) + "WAVEfmt " + number(16) + number(0x10001) + number(kRate) + number(kRate) +
           number(0x80001) + "data" + number(kRate) + std::string(kRate, '\x80');
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        content.AddBundle("audio", {{"town.wav", Wav()}, {"beach.wav", Wav()}, {"click.wav", Wav()}, {"bad.wav", "?"}});
        Start();
    }

    void Start() {
        StartResources();
        audio =
            OrvexEngine::CreateModule<AudioManager>(AudioManager::CreateParameters{.FadeIn = 2000, .FadeOut = 1000});
    }

    /// What is heard after so many seconds.
    static std::string After(double seconds) {
        StepSeconds(seconds);
        std::string text;
        for (const auto& sound : AudioOut::Playing())
            text += fmt::format("{}@{:.2f}{} ", sound.name, sound.volume, sound.paused ? " paused" : "");
        return text;
    }

    SampleContent content;
    Ref<AudioManager> audio;
};

TEST_F(AudioTest, SoundsLoadOnceThenOverlap) {
    audio->Mute(EAudioLayer::Sound, true);
    audio->PlaySound("click");
    audio->Mute(false);
    audio->PlaySound("");
    // Neither the muted call nor the empty name may start a load.
    EXPECT_EQ(AssetSystem::GetLoaderCount(), 0);

    audio->PlaySound("click");
    // No time passes between these two calls, so they share one load and are heard as one sound.
    audio->PlaySound("click");
    EXPECT_EQ(After(0.5), "click@1.00 ");
    audio->PlaySound("click");
    EXPECT_EQ(After(0), "click@1.00 click@1.00 ");
    EXPECT_EQ(After(1.1), "");

    // Two attempts give one warning, so a failed load is not repeated.
    for (int attempt = 0; attempt < 2; ++attempt) {
        audio->PlaySound("bad");
        EXPECT_EQ(After(0.5), "");
    }
    EXPECT_EQ(TakeWarnings("Failed to load asset object : bad"), 1);

    audio->Release(EAudioLayer::Sound);
    StepSeconds(1.2);
    EXPECT_EQ(AssetSystem::GetLoaderCount(), 0);
}

TEST_F(AudioTest, MusicFadesFromOnePieceToTheNext) {
    audio->PlayMusic("town");
    // The fade is curved: halfway through two seconds it has reached 1 - 0.5 * 0.5 = 0.75.
    EXPECT_EQ(After(1), "town@0.75 ");
    EXPECT_EQ(After(2), "town@1.00 ");

    audio->PlayMusic("beach");
    EXPECT_EQ(After(0.5), "town@0.25 ");
    EXPECT_EQ(After(3), "beach@1.00 ");

    audio->PlayMusic("town");
    // This takes the place of the change to "town", which is not heard afterwards. The level of
    // 0.30 outlasts "beach" and applies to the next piece started without a fade-in.
    audio->FadeOutMusicVolume(30);
    EXPECT_EQ(After(0.95), "beach@0.30 ");
    EXPECT_EQ(After(3), "");

    audio->PlayMusic("town", true, false);
    EXPECT_EQ(After(0), "town@0.30 ");
    audio->PauseMusic(true);
    EXPECT_EQ(After(0), "town@0.30 paused ");
    AudioManager::AudioHook()(false);
    EXPECT_EQ(After(0), "town@0.30 ");

    audio->StopMusic();
    EXPECT_EQ(After(1.1), "");
    audio->PlayMusic("beach");
    EXPECT_EQ(After(0), "beach@0.00 ");
}

TEST_F(AudioTest, SettingsComeBackAfterARestart) {
    const TempFolder saves;
    const auto folder = Files::ContentFolder();
    Preferences::Open(saves.Path());
    AudioPlayerSetting::SetMusicMute(true);
    AudioPlayerSetting::SetAudioVolume(0.5f);
    Preferences::Commit();
    ClearSlots();

    // The content object set this folder only in its constructor, so the restart has to set it
    // again.
    Files::SetContentFolder(folder);
    Preferences::Open(saves.Path());
    Start();
    AudioPlayerSetting::InitAudioSetting();
    EXPECT_EQ(Preferences::GetInt("StrMusicMuteKey"), 1);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("StrSoundMuteKey", -1), 0);
    EXPECT_EQ(Preferences::GetFloat("StrAudioVolumeKey"), 0.5f);
    audio->PlayAmbient("beach", true);
    audio->PlayVoice("town");
    EXPECT_EQ(After(0.5), "beach@0.00 ");

    AudioPlayerSetting::SetMusicMute(false);
    audio->PlayMusic("town");
    EXPECT_EQ(After(3), "beach@0.50 town@1.00 ");
}

}  // namespace
}  // namespace tide

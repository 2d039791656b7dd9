/*
 * Checks the settings window through a simulated player, from its switches to what is really
 * heard. The fixture opens the window before each test. A mute has to show in three places, the
 * stored setting, the window's icons and the sounds playing, and has to outlast a restart. The
 * first test then leaves for a level to watch the music fade.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "data/procedures/fsm_manager.h"
#include "framework/audio/audio_player_setting.h"
#include "platform/audio_out.h"
#include "platform/system.h"
#include "support/game.h"
#include "support/player.h"

namespace tide {
namespace {

/// How loud the home's music is heard, 0 when it is not playing.
float TownMusicVolume() {
    // Several sounds may match at once, so the loudest counts. The name is compared by its end,
    // whatever stands before it.
    float volume = 0;
    for (const AudioOut::PlayingSound& sound : AudioOut::Playing())
        if (sound.name.ends_with("bgm_town")) volume = std::max(volume, sound.volume);
    return volume;
}

struct SettingsJourney : testing::Test {
    // The player member is initialised before this body runs, so the window can be opened here.
    SettingsJourney() { Open(); }

    // Begins by awaiting the home, so it also serves after a restart, which leaves the window
    // closed.
    void Open() {
        AwaitHome(player);
        player.TapWhenReady("UIHome/BtnSetting");
        player.WaitFor("UISetting/BtnMusic");
        player.Wait(0.5);
    }

    Player player{PlayerOptions{.prepareSave = SaveAtLevel(1004)}};
};

TEST_F(SettingsJourney, MusicAndSoundSwitchesSurviveARestart) {
    EXPECT_TRUE(player.IsShown("UISetting/GoMusicOn"));
    player.Tap("UISetting/BtnMusic");
    player.Tap("UISetting/BtnSound");
    EXPECT_TRUE(AudioPlayerSetting::MusicMute());
    EXPECT_TRUE(AudioPlayerSetting::SoundMute());
    EXPECT_FALSE(player.IsShown("UISetting/GoMusicOn"));
    EXPECT_FALSE(player.IsShown("UISetting/GoSoundOn"));

    player.Restart();
    Open();
    EXPECT_TRUE(AudioPlayerSetting::MusicMute());
    EXPECT_TRUE(AudioPlayerSetting::SoundMute());
    EXPECT_FALSE(player.IsShown("UISetting/GoMusicOn"));
    EXPECT_FALSE(player.IsShown("UISetting/GoSoundOn"));
    // The stored mute must also silence the music the home starts anew, not just set the flag.
    EXPECT_FALSE(Hears("bgm_town"));

    player.Tap("UISetting/BtnMusic");
    player.Tap("UISetting/BtnSound");
    EXPECT_FALSE(AudioPlayerSetting::MusicMute());
    EXPECT_FALSE(AudioPlayerSetting::SoundMute());
    EXPECT_TRUE(player.IsShown("UISetting/GoMusicOn"));
    EXPECT_TRUE(player.IsShown("UISetting/GoSoundOn"));
    EXPECT_TRUE(Hears("bgm_town"));

    // Into a level: the home's music fades out rather than stopping short.
    player.Tap("UISetting/BtnClose");
    player.Wait(0.5);
    // Full volume is the baseline: without it, a low value seen later would not prove a fade.
    EXPECT_EQ(TownMusicVolume(), 1);
    player.TapWhenReady("UIHome/BtnQuickBegin");
    // Noted inside the wait, because the wait ends at volume 0, when the fade is over. A hard stop
    // would jump from 1 to 0 and leave this false.
    bool faded = false;
    player.WaitUntil(
        [&] {
            const float volume = TownMusicVolume();
            faded |= volume > 0.1f && volume < 0.9f;
            return volume == 0;
        },
        "the home's music to end");
    EXPECT_TRUE(faded);
    AwaitProcedure(player, Procedure::kTown);
}

TEST_F(SettingsJourney, TheAgeNoticeAndTheChatGroup) {
    // The notice takes the place of the settings within the same window, so one must hide as the
    // other shows.
    player.Tap("UISetting/BtnAgeTip");
    player.Wait(0.2);
    EXPECT_TRUE(player.IsShown("UISetting/AgeWindow"));
    EXPECT_FALSE(player.IsShown("UISetting/SettingWindow"));
    EXPECT_EQ(player.TextOf("UISetting/AgeTitleText"), "适龄提示");
    EXPECT_FALSE(player.IsShown("UISetting/SettingWindow"));
    player.Tap("UISetting/AgeBtnClose");
    EXPECT_TRUE(player.IsShown("UISetting/SettingWindow"));

    player.Tap("UISetting/BtnQQ");
    EXPECT_THAT(System::LastLink(), testing::HasSubstr("key=tidemarket-players"));
}

}  // namespace
}  // namespace tide

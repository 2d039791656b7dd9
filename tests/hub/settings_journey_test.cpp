#include <gmock/gmock.h>

#include "framework/audio/audio_player_setting.h"
#include "platform/system.h"
#include "support/game.h"
#include "support/player.h"

namespace tide {
namespace {

struct SettingsJourney : testing::Test {
    SettingsJourney() { Open(); }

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

    player.Tap("UISetting/BtnMusic");
    player.Tap("UISetting/BtnSound");
    EXPECT_FALSE(AudioPlayerSetting::MusicMute());
    EXPECT_FALSE(AudioPlayerSetting::SoundMute());
    EXPECT_TRUE(player.IsShown("UISetting/GoMusicOn"));
    EXPECT_TRUE(player.IsShown("UISetting/GoSoundOn"));
}

TEST_F(SettingsJourney, TheAgeNoticeAndTheChatGroup) {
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

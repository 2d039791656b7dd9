/*
 * Plays the online gift through a simulated player: the countdown, the claim by video, a skipped
 * video, the last gift and the reset. What the windows show is checked against the player record
 * and the CfgOnlinegift rows. The long test is one chain in which each stage starts from the claim
 * count and online time left by the one before, or set by hand in the record, so its stages cannot
 * be reordered.
 */
#include <gmock/gmock.h>

#include "data/config/event_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/core/maths.h"
#include "hub/home/ui_home.h"
#include "hub/online_gift/online_gift_texts.h"
#include "support/game.h"
#include "support/player.h"
#include "support/videos.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

Ref<DataPlayer> Record() {
    return GetData<DataPlayer>();
}

TEST(OnlineGiftText, HoursAreLeftOut) {
    // 3700 s is 1 h 1 min 40 s. The hour is dropped rather than folded into the minutes, which
    // would give 61:40.
    EXPECT_EQ(OnlineMinutesSeconds(3700), "01:40");
    EXPECT_EQ(OnlineMinutesSeconds(65 * 60), "05:00");
    EXPECT_EQ(OnlineMinutesSeconds(9), "00:09");
}

TEST(OnlineGiftJourney, TheGiftCountsDownIsClaimedByVideoAndTheLastRemovesTheButton) {
    Player player(PlayerOptions{.prepareSave = SaveAtLevel(2004)});
    AwaitHome(player);
    const int firstWait = CfgOnlinegift::Get(1).OnlineTime;
    // More than a minute must be left, or the claim button could show before the countdown is
    // checked.
    ASSERT_LT(Record()->_addUpTime, firstWait - 60);
    player.Tap("UIHome/BtnOnlineReward");
    player.WaitFor("UIOnLineReward/CountDownTime");
    // Compares just the minutes and the colon, since a second may pass between drawing the text
    // and reading the record.
    EXPECT_THAT(player.TextOf("UIOnLineReward/CountDownTime"),
                testing::StartsWith(OnlineMinutesSeconds(ToInt(Record()->GetCurOnlineRewardLeftTime())).substr(0, 3)));
    EXPECT_FALSE(player.IsShown("UIOnLineReward/ClaimButton"));

    // Played out in the open window.
    player.WaitFor("UIOnLineReward/ClaimButton", firstWait);
    const std::int64_t coins = Record()->Coins;
    player.Tap("UIOnLineReward/ClaimButton");
    WatchVideo(player);
    player.TapWhenReady("UIOnLineReward/GotOk");
    // Gifts claimed so far; the gift on offer is the row one higher.
    EXPECT_EQ(Record()->_curClaimNum, 1);
    EXPECT_EQ(Record()->Coins, coins + CfgOnlinegift::Get(1).Reward.Num);
    player.Wait(0.5);
    EXPECT_TRUE(player.IsShown("UIOnLineReward/CountDownTime"));
    EXPECT_EQ(player.TextOf("UIOnLineReward/FinalRewardLeftTimes"), std::to_string(CfgOnlinegift::Rows().size() - 1));
    player.Tap("UIOnLineReward/BtnClose");
    player.Wait(1.2);
    EXPECT_EQ(player.TextOf("UIHome/OnlineRewardInfoText"),
              OnlineMinutesSeconds(CfgOnlinegift::Get(2).OnlineTime - static_cast<int>(Record()->_addUpTime)));

    // A skipped video pays nothing and leaves the gift.
    const int last = static_cast<int>(CfgOnlinegift::Rows().size());
    // All gifts but the last count as claimed, with more online time than its wait, so its claim
    // button shows without a countdown.
    Record()->_curClaimNum = last - 1;
    Record()->_addUpTime = 99999;
    player.Tap("UIHome/BtnOnlineReward");
    player.WaitFor("UIOnLineReward/ClaimButton");
    EXPECT_FALSE(player.IsShown("UIOnLineReward/FinalReward"));
    player.Tap("UIOnLineReward/ClaimButton");
    SkipVideo(player);
    player.TapWhenReady("BtnFailedAdTipClosed");
    EXPECT_EQ(Record()->_curClaimNum, last - 1);

    player.Tap("UIOnLineReward/ClaimButton");
    WatchVideo(player);
    player.TapWhenReady("UIOnLineReward/GotOk");
    // The window closes by itself after the last gift, so no close button is tapped.
    player.Wait(0.8);
    EXPECT_FALSE(player.IsShown("UIOnLineReward"));
    EXPECT_EQ(Record()->GetCurOnlineRewardState(), DataPlayer::EOnlineRewardState::Over);
    EXPECT_FALSE(player.IsShown("UIHome/BtnOnlineReward"));

    // The developers' reset starts the chain again, which the home shows on its next refresh.
    Record()->ClearOnlineRewardData();
    UITools::OpenWindow<UIHome>();
    player.Wait(0.3);
    EXPECT_TRUE(player.IsShown("UIHome/OnlineRewardInfo"));
}

TEST(OnlineGiftJourney, BelowItsLevelTheButtonIsHiddenButTimeCounts) {
    Player player(PlayerOptions{.prepareSave = SaveAtLevel(1004)});
    AwaitHome(player);
    EXPECT_FALSE(player.IsShown("UIHome/BtnOnlineReward"));
    const float before = Record()->_addUpTime;
    player.Wait(3);
    // Half a second of slack on the three waited.
    EXPECT_GT(Record()->_addUpTime, before + 2.5f);
}

}  // namespace
}  // namespace tide

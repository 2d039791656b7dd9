/*
 * Follows the treasure that drifts across the home, with a simulated player: tapped and paid by
 * video, left alone until it goes, or held back. Its timing and reward come from row 2 of
 * CfgChapter, and the day's count of claims lies in the player record. The last test sets that
 * count directly instead of claiming up to the limit.
 */
#include <gmock/gmock.h>

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/player/data_player.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "hub/treasure/ui_home_randowm_treasure_instance.h"
#include "support/game.h"
#include "support/player.h"
#include "support/videos.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

Ref<DataPlayer> Record() {
    return GetData<DataPlayer>();
}

struct TreasureJourney : testing::Test {
    TreasureJourney() { AwaitHome(player); }

    /// Waits out the chapter's interval at home.
    void WaitForTreasure() { player.Wait(CfgChapter::Get(2).IntervalTime + 2.5); }

    Player player{PlayerOptions{.prepareSave = SaveAtLevel(2004)}};
};

TEST_F(TreasureJourney, ItDriftsInIsTappedPaysAndLeaves) {
    EXPECT_FALSE(player.IsShown("UIHome/RandomTreasure"));
    // Its interval runs from the home's opening, which the announcements at the start may have used up.
    player.WaitUntil([&] { return player.IsShown("UIHome/RandomTreasure"); }, "the treasure",
                     CfgChapter::Get(2).IntervalTime + 2.5);
    // Still on its way in: a tap does nothing.
    player.Tap("UIHome/RandomTreasure");
    player.Wait(0.3);
    EXPECT_FALSE(player.IsShown("TreasureGain"));
    // Time enough to finish drifting in, after which taps are taken and the countdown shows.
    player.Wait(5);
    EXPECT_THAT(player.TextOf("UIHome/RandomTreasureLeftTimeText"), testing::MatchesRegex("00:[0-9][0-9]"));

    const std::int64_t coins = Record()->Coins;
    player.Tap("UIHome/RandomTreasure");
    player.TapWhenReady("TreasureGain");
    WatchVideo(player);
    // The coins are credited as soon as the video ends; the flying coins checked next are just for
    // show.
    EXPECT_EQ(Record()->Coins, coins + CfgChapter::Get(2).GiftRewards.Num);
    EXPECT_TRUE(player.IsShown("UICoinReward/Coin1")) << "the coins fly to the bar";
    EXPECT_EQ(Record()->randomTreasureTimes, 1);
    player.Wait(2.5);
    EXPECT_FALSE(player.IsShown("UIHome/RandomTreasure"));
    // Back to the state in which no treasure is out.
    EXPECT_EQ(UIHomeRandowmTreasureInstance::Instance()->State(), 0);
}

TEST_F(TreasureJourney, UnclaimedItLeavesAfterItsLifetime) {
    WaitForTreasure();
    // The extra 4.5 s cover drifting in and out around the lifetime.
    player.Wait(CfgChapter::Get(2).LifeTime + 4.5);
    EXPECT_FALSE(player.IsShown("UIHome/RandomTreasure"));
    // One that leaves unclaimed does not use up the day's limit.
    EXPECT_EQ(Record()->randomTreasureTimes, 0);
}

TEST_F(TreasureJourney, AnOpenPanelOrTheDaysLimitHoldsItBack) {
    player.Tap("UIHome/BtnSetting");
    // The whole interval passes with the settings open, so it is the panel that holds the treasure
    // back, not the time.
    WaitForTreasure();
    EXPECT_FALSE(player.IsShown("UIHome/RandomTreasure"));
    player.Tap("UISetting/BtnClose");

    // Dated today so that the count set next applies to today.
    Record()->lastRandomTreasureDay = GetData<DataRuntime>()->GetServerTimeNow();
    Record()->randomTreasureTimes = UITools::GetConstant()->Giftlimit;
    player.Wait(3);
    EXPECT_FALSE(player.IsShown("UIHome/RandomTreasure"));

    Record()->randomTreasureTimes = UITools::GetConstant()->Giftlimit - 1;
    // Three seconds are enough, because the interval passed long ago and is not started over by
    // being held back.
    player.Wait(3);
    EXPECT_TRUE(player.IsShown("UIHome/RandomTreasure"));
}

}  // namespace
}  // namespace tide

/*
 * Plays the home's coin offer from its wait to its payment, and then the ways in which it pays
 * nothing. Both tests empty the purse and make the waiting draw certain, so that the button must
 * appear in time. The day's count is kept in the preferences, and the window shows what remains of
 * it.
 */
#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "framework/time/time_util.h"
#include "platform/preferences.h"
#include "publisher/offers/ui_home_ad_manager.h"
#include "publisher/offers/ui_home_add_coin.h"
#include "support/game.h"
#include "support/tables.h"
#include "support/videos.h"
#include "ui/ui_tools.h"

// The home's video offers, as a player meets them.
namespace tide {
namespace {

// Reads the number in front of the seconds sign. The label has to start with digits, or the
// conversion throws.
int SecondsShown(Player& player, const char* label) {
    const std::string text = player.TextOf(label);
    return std::stoi(text.substr(0, text.find("秒")));
}

TEST(OfferJourney, TheCoinOfferCountsDownAndItsVideoPaysHidesTheButtonAndCountsTheDay) {
    Player player({.prepareSave = SaveAtLevel(2003)});
    AwaitHome(player);
    // Short of the next level's price, with an offer that always wins once the wait is over.
    GetData<DataPlayer>()->Coins = 0;
    SetConstants("AdCoinReasonWaitRate,1");
    EXPECT_FALSE(player.IsShown("UIHome/AddCoin"));
    // The limit is generous because the button appears only when the wait has run out.
    player.WaitFor("UIHome/AddCoin", 130);
    const int first = SecondsShown(player, "UIHome/AddCoinTime");
    player.Wait(3);
    EXPECT_LT(SecondsShown(player, "UIHome/AddCoinTime"), first);

    player.Tap("UIHome/AddCoin");
    player.WaitFor("UIHomeAddCoin");
    EXPECT_EQ(player.TextOf("UIHomeAddCoin/CdTime"), "今日次数8/8");
    EXPECT_TRUE(player.Sees("观看视频立即获得 80现金"));
    player.Tap("UIHomeAddCoin/adBtn");
    WatchVideo(player);
    player.Wait(2);
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 80);
    EXPECT_FALSE(player.IsShown("UIHomeAddCoin"));
    EXPECT_FALSE(player.IsShown("UIHome/AddCoin"));
    // The preference counts videos used and the window counts those left, so 1 here goes with 7/8
    // below.
    EXPECT_EQ(Preferences::GetInt("CoinAdTimesKe"), 1);
    EXPECT_EQ(UIHomeAdManager::HasAddCoinCount(), true);

    // Opened from code, because the button was hidden once the video had paid.
    UITools::OpenWindow<UIHomeAddCoin>();
    player.WaitFor("UIHomeAddCoin");
    EXPECT_EQ(player.TextOf("UIHomeAddCoin/CdTime"), "今日次数7/8");
}

TEST(OfferJourney, AnUnwatchedOfferHidesAfterAMinuteAndAUsedUpDayPlaysNothing) {
    Player player({.prepareSave = SaveAtLevel(2003)});
    AwaitHome(player);
    GetData<DataPlayer>()->Coins = 0;
    SetConstants("AdCoinReasonWaitRate,1");
    player.WaitFor("UIHome/AddCoin", 130);
    // One second more than the minute for which the offer stays.
    player.Wait(61);
    EXPECT_FALSE(player.IsShown("UIHome/AddCoin"));

    Preferences::SetInt("CoinAdTimesKe", 8);
    // The count is stored together with the present time, so that the 8 belongs to today and is
    // not dropped as an earlier day's.
    Preferences::SetInt("CoinAdCdTimeKey", TimeUtil::GetNowUnixTimeSeconds());
    // A used-up day still lets the button appear. The refusal comes later, at the tap that would
    // start the video.
    player.WaitFor("UIHome/AddCoin", 130);
    player.Tap("UIHome/AddCoin");
    player.WaitFor("UIHomeAddCoin");
    EXPECT_EQ(player.TextOf("UIHomeAddCoin/CdTime"), "今日次数0/8");
    player.Tap("UIHomeAddCoin/adBtn");
    player.Wait(0.5);
    EXPECT_FALSE(IsVideoPlaying());
    EXPECT_TRUE(player.Sees("今天的免费金币已经领完了，明天再来吧"));
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 0);
}

}  // namespace
}  // namespace tide

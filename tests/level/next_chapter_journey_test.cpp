#include <gtest/gtest.h>

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "platform/date_time.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/videos.h"
#include "ui/ui_tools.h"

// A finished chapter without the coins for the next, played from the home: the coins-for-ads panel makes them up.
namespace tide {
namespace {

/// The last level of the first chapter done, no coins, player level 3, and two of the day's videos left.
void SaveShortOfCoins() {
    const auto now = static_cast<std::int64_t>((DateTime(2024, 6, 3, 10, 0, 0) - DateTime::UnixEpoch()).TotalSeconds());
    SaveAtLevel(1008)();
    Preferences::SetString("STORAGE_DATA_LEVEL", R"({"ChapterId":1,"LevelId":1008,"NeedUnlockNextChapter":true})");
    Preferences::SetString("STORAGE_DATA_PLAYER",
                           Format(R"({{"Coins":0,"Exp":90,"unlockChapterADLastTimes":2,"LastBuyTime":{0},)"
                                  R"("maxLastBuyTime":{0}}})",
                                  now));
}

std::int64_t Coins() {
    return GetData<DataPlayer>()->Coins;
}

/// From the home's quick begin to the next chapter's buy button, which opens the panel while coins are short.
void AskForTheNextChapter(Player& player) {
    player.TapWhenReady("UIHome/BtnQuickBegin");
    player.TapWhenReady("UIUnlockNextChapter/BtnBuy");
    player.WaitFor("UIADUnlockChapter");
    player.Wait(0.5);
}

TEST(NextChapterJourney, VideosMakeUpTheCoinsUntilTheDaysAreUsedAndComeBackTheNextDay) {
    Player player({.prepareSave = SaveShortOfCoins});
    AwaitHome(player);
    const int offered = CfgChapter::Get(2).AdBuyCoin;
    const int limit = Constants().BuyCoinLimit;

    AskForTheNextChapter(player);
    EXPECT_EQ(player.TextOf("UnlockChapterCostCoin"), Format("+{0}", offered));
    EXPECT_EQ(player.TextOf("LeftTimes"), Format("今日剩余：2/{0}", limit));
    player.Tap("UnlockChapterGetCoin");
    WatchVideo(player);
    EXPECT_EQ(Coins(), 0) << "the coins are paid when they land";
    player.Wait(1.5);
    EXPECT_EQ(Coins(), offered);
    EXPECT_FALSE(player.IsShown("UIADUnlockChapter"));

    // Still short: the panel opens again, waiting out its cool-down.
    player.TapWhenReady("UIUnlockNextChapter/BtnBuy");
    player.WaitFor("UnlockChapterCD");
    EXPECT_FALSE(player.IsShown("UnlockChapterGetCoin"));
    player.MoveClock(TimeSpan::FromSeconds(Constants().BuyCoinCD + 2));
    player.TapWhenReady("UnlockChapterGetCoin");
    WatchVideo(player);
    player.Wait(1.5);
    EXPECT_EQ(Coins(), 2 * offered);

    // None left today: the button only says so.
    player.MoveClock(TimeSpan::FromSeconds(Constants().BuyCoinCD + 2));
    player.TapWhenReady("UIUnlockNextChapter/BtnBuy");
    player.WaitFor("UIADUnlockChapter");
    EXPECT_EQ(player.TextOf("LeftTimes"), Format("今日剩余：0/{0}", limit));
    player.Tap("UnlockChapterGetCoin");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("每日广告次数已用完"));
    EXPECT_FALSE(IsVideoPlaying());
    EXPECT_EQ(Coins(), 2 * offered);

    // The next day the videos are back, and the third makes the coins enough.
    player.MoveClock(TimeSpan::FromMinutes(24 * 60));
    player.WaitUntil([&] { return player.Sees(Format("今日剩余：{0}/{0}", limit)); }, "the day's videos");
    player.Tap("UnlockChapterGetCoin");
    WatchVideo(player);
    player.Wait(1.5);
    EXPECT_EQ(Coins(), 3 * offered);
    player.TapWhenReady("UIUnlockNextChapter/BtnBuy");
    AwaitProcedure(player, Procedure::kTown);
    EXPECT_EQ(GetData<DataRuntime>()->CurrLevelTable->Id, 2001);
    EXPECT_FALSE(GetData<DataLevel>()->NeedUnlockNextChapter);
}

}  // namespace
}  // namespace tide

/*
 * Exercises the player's saved record through its own methods: currencies and items, experience,
 * the version stamp, online gifts, treasure counts and diamond multipliers. Tests replace just the
 * constants or rows they need, act on the record, and read back both its fields and the events it
 * sent. Restarts in between show what survives in the save and what a new day resets.
 */
#include <climits>

#include <gmock/gmock.h>

#include "data/config/event_tables.h"
#include "data/config/market_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "hub/tasks/task_event.h"
#include "platform/parse.h"
#include "platform/system.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/rules.h"
#include "support/tables.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

// Looks the record up on each call, so no test has to carry a handle across a restart.
Ref<DataPlayer> ThePlayer() {
    return GetData<DataPlayer>();
}

TEST(PlayerRecordTest, SpendsOnlyWhatItHas) {
    StartRules([] { SetConstants("InitialCoin,50"); });
    const Heard<PlayerEvent::CoinChange> coins;
    const Heard<PlayerEvent::ItemChange> items;
    EXPECT_FALSE(ThePlayer()->CostCoin(51, "test"));
    EXPECT_TRUE(ThePlayer()->CostCoin(50, "test"));
    EXPECT_EQ(ThePlayer()->Coins, 0);
    // One event for two attempts: the refused cost of 51 sent none.
    ASSERT_EQ(coins.Count(), 1);
    EXPECT_EQ(coins.Last().ChangedCoins, -50);

    ThePlayer()->AddDiamond(5, "test");
    EXPECT_FALSE(ThePlayer()->CostDiamond(6, "test"));
    EXPECT_TRUE(ThePlayer()->CostDiamond(5, "test"));

    // A cost of zero is refused, not granted as free.
    EXPECT_FALSE(ThePlayer()->CostItem(2001, 0));
    ThePlayer()->AddItem(2001, 3);
    ThePlayer()->AddItem(2002, 2);
    // Item 2001 is worth 50 experience and 2002 is worth 200, so the total is 550.
    EXPECT_EQ(ThePlayer()->GetTotalItemExp(), 3 * 50 + 2 * 200);
    EXPECT_FALSE(ThePlayer()->CostItem(2001, 4));
    EXPECT_TRUE(ThePlayer()->CostItem(2001, 3));
    // The event carries the amount taken, not what is left. The record keeps the item's key with a
    // count of 0.
    EXPECT_EQ(items.Last().itemNum, 3);
    EXPECT_EQ(ThePlayer()->ItemDict.at(2001), 0);
}

// Three billion is above INT_MAX, 2147483647. The task events carry at most that, while the record
// itself holds the full sum.
TEST(PlayerRecordTest, AHugeGainReachesTasksClamped) {
    StartRules();
    const Heard<TaskEvent::MakeMoney> coins;
    const Heard<TaskEvent::ObtainDiamond> diamonds;
    ThePlayer()->AddCoins(3'000'000'000, "test");
    ThePlayer()->AddDiamond(3'000'000'000, "test");
    EXPECT_EQ(coins.Last().moneyNum, INT_MAX);
    EXPECT_EQ(diamonds.Last().diamondNum, INT_MAX);
    EXPECT_EQ(ThePlayer()->Diamond, 3'000'000'000);
}

TEST(PlayerRecordTest, ALevelWithoutARowIsTheTop) {
    StartRules([] { SetRows<CfgPlayerlevel>("Id,LevelUpNeedExp,CustomerCD\n1,30,5\n2,60,5"); });
    // The vector is level, experience within it, and experience needed. The 30th point gives level
    // 2 with nothing left over; of the next 500, 60 are used up and 440 stay at level 3, which has
    // no row and shows -1.
    const std::pair<int, Vec3> steps[] = {{29, {1, 29, 30}}, {1, {2, 0, 60}}, {500, {3, 440, -1}}};
    for (const auto& [gain, expected] : steps) {
        ThePlayer()->AddExp(gain);
        EXPECT_EQ(ThePlayer()->GetPlayerLevelData(), expected) << gain;
    }
    // For the same top level this helper answers 0 where the record's data says -1.
    EXPECT_EQ(UITools::getPlayerLevelUpNeedExp(3), 0);
}

TEST(PlayerRecordTest, StampsTheVersionAtEachLaterStart) {
    StartRules();
    EXPECT_EQ(ThePlayer()->FirstStorageVersion, 0);
    ThePlayer()->AddExp(1);
    RestartRules();
    // A new record carries 0; the first restart stamps 10112, and the one after it stamps the
    // running version.
    EXPECT_EQ(ThePlayer()->FirstStorageVersion, 10112);
    ThePlayer()->SetDirty();
    RestartRules();
    const int stamp = ThePlayer()->FirstStorageVersion;
    // The stamp packs three parts in decimal, two digits for each of the last two: 10112 reads as
    // 1.1.12.
    EXPECT_EQ(fmt::format("{}.{}.{}", stamp / 10000, stamp / 100 % 100, stamp % 100), System::Version());
    EXPECT_NE(stamp, 10112) << "That version would turn banners and interstitials off for good";
}

TEST(PlayerRecordTest, OnlineGiftsFollowTheTimePlayed) {
    using enum DataPlayer::EOnlineRewardState;
    StartRules([] { SetRows<CfgOnlinegift>("Id,OnlineTime\n1,2\n2,3"); });
    EXPECT_EQ(ThePlayer()->GetCurOnlineRewardState(), Lock);
    // Reaching this level ends the lock; the time for the first gift counts from here.
    GetData<DataLevel>()->LevelId = 1008;
    EXPECT_EQ(ThePlayer()->GetCurOnlineRewardState(), Wait);
    StepSeconds(2.5);
    EXPECT_EQ(ThePlayer()->GetCurOnlineRewardState(), CanClaim);
    ThePlayer()->AddOnlineRewardTimes();
    // The second gift has its own full wait of 3 seconds; the half second beyond the first gift is
    // not credited.
    EXPECT_EQ(ThePlayer()->GetCurOnlineRewardLeftTime(), 3);
    ThePlayer()->AddOnlineRewardTimes();
    EXPECT_EQ(ThePlayer()->GetCurOnlineRewardState(), Over);
    EXPECT_EQ(ThePlayer()->GetCurOnlineRewardLeftTime(), 0);

    // Lets a pending write finish, so that the version noted next changes only through the time
    // played.
    StepFrames();
    const int writes = ThePlayer()->ArchiveVersion;
    StepSeconds(5.5);
    EXPECT_GT(ThePlayer()->ArchiveVersion, writes) << "The time played is saved by itself";
}

TEST(PlayerRecordTest, TreasuresAreCountedByServerDateAndThroughItsLoss) {
    StartRules();
    ThePlayer()->AddRandomTreasureTimes();
    ThePlayer()->AddRandomTreasureTimes();
    // Takes the server clock away and keeps it for later. The count must go on without it: 8 are
    // left after two treasures and 7 after the third.
    const Ref<ServerTime> clock = std::exchange(GetData<DataRuntime>()->serverTime, nullptr);
    EXPECT_EQ(ThePlayer()->GetTodayLeftTimes(), 8);
    ThePlayer()->AddRandomTreasureTimes();
    GetData<DataRuntime>()->serverTime = clock;
    EXPECT_EQ(ThePlayer()->GetTodayLeftTimes(), 7);

    RestartRules(TimeSpan::FromDays(1));
    ThePlayer()->AddRandomTreasureTimes();
    // The new day starts from 10 again, less the one just counted.
    EXPECT_EQ(ThePlayer()->GetTodayLeftTimes(), 9);
}

TEST(PlayerRecordTest, DiamondMultipliersAreDrawnOnceAndOnANewDay) {
    StartRules([] { SetConstants("AdDiamondLimitDailyTimes,40\nAdDiamondCtrValue,3\nAdDiamondCtrRate,1"); });
    // A rate of 1 makes each draw succeed, and 39 is the last index of the 40 daily videos.
    EXPECT_EQ(ThePlayer()->GetRewardAdDiamondCtrValue(39), 3);
    SetConstants("AdDiamondCtrRate,0");
    // The stored draw still answers 3 although a draw made now would fail.
    EXPECT_EQ(ThePlayer()->GetRewardAdDiamondCtrValue(0), 3);
    SendMessage(PlayerEvent::NewDay{});
    EXPECT_EQ(ThePlayer()->WatchingAdDiamondValue, std::vector(40, 1));
    // A save from a version with fewer videos a day.
    ThePlayer()->WatchingAdDiamondValue.resize(8);
    SetConstants("AdDiamondCtrRate,1");
    // Index 20 lies beyond the 8 stored values, so the list is drawn again as a whole: the first
    // eight change from 1 to 3 too.
    EXPECT_EQ(ThePlayer()->GetRewardAdDiamondCtrValue(20), 3);
    EXPECT_EQ(ThePlayer()->WatchingAdDiamondValue, std::vector(40, 3));
}

}  // namespace
}  // namespace tide

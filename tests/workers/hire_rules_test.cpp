/*
 * Checks the rules behind hiring: cool-downs, daily limits, the guaranteed card, prices, repeated
 * workers and reports. SetPools makes the pools so small that each card is known in advance, and a
 * Draws listener created before the call records the results, so a refused draw shows as a count
 * that did not grow. Most tests need no window; the last one starts the game, because the refusals
 * appear as messages on the screen.
 */
#include <gmock/gmock.h>

#include "data/config/constant_table.h"
#include "data/config/worker_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "framework/time/time_util.h"
#include "support/analytics.h"
#include "support/framework.h"
#include "support/game.h"
#include "support/heard.h"
#include "support/rules.h"
#include "support/tables.h"
#include "support/videos.h"
#include "workers/data_worker.h"
#include "workers/hire/data_hire.h"

namespace tide {
namespace {

using Draws = Heard<DataHire::LotteryResultEvent>;

// Reduces a draw to the ids of its table rows in card order, which tells a guaranteed card from an
// ordinary one by its place.
std::vector<int> RowsOf(const DataHire::LotteryResultEvent& draw) {
    std::vector<int> rows;
    for (const LotteryResult& card : draw.Results) rows.push_back(card.cfgLotteryTable->Id);
    return rows;
}

// The free pool, type 1, holds one worker card. In the paid pool, type 2, row 3 has only an
// ordinary weight and row 2 only a guaranteed one, so an ordinary card is always row 3 and a
// guaranteed one always row 2.
void SetPools() {
    SetRows<CfgLottery>(
        "Id,LotteryType,ItemType,ItemNum,Weights,FloorsWeights\n"
        "1,1,4001,1,5,0\n2,2,4012,1,0,1\n3,2,3002,2,5,0");
    SetConstants("FloorsLotteryNum,3\nLotteryFreeNum,2");
}

TEST(HireRulesTest, FreeDrawsCoolDownRunOutAndDealAWorkerOnce) {
    StartRules(SetPools);
    const Ref<DataHire> hire = GetData<DataHire>();
    const Draws draws;
    hire->FreeLottery();
    // Comes at once after the first and falls into its cool-down, so only one draw is heard.
    hire->FreeLottery();
    ASSERT_EQ(draws.Count(), 1);
    EXPECT_TRUE(draws[0].Results.at(0).isNew);
    EXPECT_FALSE(draws[0].Results.at(1).isNew);
    // The first of three equal cards hires the worker; the other two are each broken up into his
    // fragments.
    EXPECT_EQ(GetData<DataPlayer>()->GetItem(3001), 2 * CfgWorker::Get(1001).DecomposeNum);
    // Each step waits out the ten-minute cool-down, yet only the first attempt succeeds, because
    // the limit is two draws a day. Free draws also leave the count towards the guarantee at zero.
    for (int i = 0; i < 3; ++i) {
        WallClock::Advance(TimeSpan::FromSeconds(600));
        hire->FreeLottery();
    }
    EXPECT_EQ(draws.Count(), 2);
    EXPECT_EQ(hire->GetTotalLotteryCount(), 0);
}

TEST(HireRulesTest, EveryThirdPaidDrawEndsInAGuaranteedCard) {
    StartRules(SetPools);
    const Draws draws;
    // Enough for four draws at 30 and one diamond short of a fifth. The loop tries five times, and
    // the last attempt must neither draw nor take the remaining 29.
    GetData<DataPlayer>()->AddDiamond(4 * 30 + 29, "test");
    for (int i = 0; i < 5; ++i) GetData<DataHire>()->CostDiamondLottery(true);
    ASSERT_EQ(draws.Count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(RowsOf(draws[i]), std::vector({3, 3, i == 2 ? 2 : 3})) << i;
    // Four draws deal twelve cards, one of them the guaranteed worker. The other eleven bring two
    // fragments each, 22 in all.
    EXPECT_EQ(GetData<DataPlayer>()->GetItem(3002), 11 * 2);
    EXPECT_EQ(GetData<DataPlayer>()->Diamond, 29);
    EXPECT_EQ(ReportedValues("Lottery", "itemidList").at(2), "3002-2;3002-2;4012-1;");
    // The reported number is the count before the draw, so the first one reports 0.
    EXPECT_THAT(ReportedValues("Lottery", "darttimes"), testing::ElementsAre("0", "1", "2", "3"));
}

TEST(HireRulesTest, TheGuideDrawGivesAPeddlerAndCountsNothing) {
    StartRules();
    const Draws draws;
    // The whole saved state is compared as text, so any counter or time touched by the guide's
    // draw would show.
    const std::string before = GetData<DataHire>()->ConvertToJson();
    GetData<DataHire>()->DoLotteryGuide();
    EXPECT_EQ(RowsOf(draws.Last()), std::vector({1001, 1007, 1051}));
    EXPECT_EQ(GetData<DataWorker>()->GetObtainedWokers().at(0)->GetWorkerType(), WorkerType::Peddler);
    EXPECT_EQ(GetData<DataHire>()->ConvertToJson(), before);
}

TEST(HireRulesTest, AVideoDrawComesOnlyAfterTheVideo) {
    StartRules(SetPools);
    StepSeconds(1);
    const Draws draws;
    GetData<DataHire>()->ADLottery();
    EXPECT_EQ(draws.Count(), 0);
    WatchVideo();
    EXPECT_EQ(draws.Count(), 1);
    EXPECT_EQ(GetData<DataHire>()->GetTotalLotteryCount(), 1);
    EXPECT_FALSE(GetData<DataHire>()->CanADLottery(false));
}

TEST(HireRulesTest, OtherItemsDealNoCardAndAPeriodOfZeroGuaranteesNothing) {
    StartRules([] {
        // Row 2 is a worker card with nothing but a guaranteed weight. With a period of zero it
        // must not turn up, and the empty result shows that it did not.
        SetRows<CfgLottery>("Id,LotteryType,ItemType,ItemNum,Weights,FloorsWeights\n1,2,1001,9,0,0\n2,2,4012,1,0,1");
        SetConstants("FloorsLotteryNum,0");
    });
    const Draws draws;
    GetData<DataHire>()->DoLottery(LotteryPoolType::Cost);
    EXPECT_TRUE(draws.Last().Results.empty());
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 300);
}

TEST(HireRulesTest, ANewDayReturnsTheDrawsButKeepsTheCoolDown) {
    // Two seconds before midnight, so that the four seconds below cross into the next day while
    // the cool-down has barely begun.
    StartRules([] { WallClock::Set(DateTime(2026, 3, 11, 23, 59, 58)); });
    const Ref<DataHire> hire = GetData<DataHire>();
    hire->FreeLottery();
    EXPECT_EQ(hire->FreeLotteryCount, 1);
    StepSeconds(4);
    EXPECT_EQ(hire->FreeLotteryCount, 0);
    EXPECT_FALSE(hire->CanFreeLottery(false));
}

TEST(HireRulesTest, EachRefusalSaysWhyAndASkippedVideoDrawsNothing) {
    Player player({.prepareSave = SaveAtLevel(1003)});
    StartGame(player);
    const Ref<DataHire> hire = GetData<DataHire>();
    const Draws draws;
    hire->CostDiamondLottery(true);
    // The message is waited for, as it may take some frames to appear.
    player.WaitUntil([&] { return player.Sees("钻石不足"); });
    hire->LastFreeLotteryTime = TimeUtil::GetNowUnixTimeSeconds();
    hire->FreeLottery();
    player.WaitUntil([&] { return player.Sees("免费招募还在冷却中"); });
    // The cool-down set above is still running, yet the message is about the daily limit: the
    // limit is tested before the cool-down.
    hire->FreeLotteryCount = Constants().LotteryFreeNum;
    hire->FreeLottery();
    player.WaitUntil([&] { return player.Sees("今天的招募次数用完了"); });

    hire->ADLottery();
    SkipVideo(player);
    // None of these counts can be negative, so a sum of zero means that each is zero. The free
    // count is left out because it was set by hand above.
    EXPECT_EQ(draws.Count() + hire->ADLotteryCount + hire->GetTotalLotteryCount(), 0);
}

}  // namespace
}  // namespace tide

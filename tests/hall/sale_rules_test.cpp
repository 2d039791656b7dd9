/*
 * Tests the rules of selling, the museum and offline income on the data classes and managers, with
 * no window or level running. StartRules sets up a new run, with small config rows or short timers
 * put in where the sums need them. Calls then act on the hall directly, StepSeconds and StepFrames
 * let the managers work, and the test reads back coins, experience and counts. Within a test the
 * state carries over, so later sums include earlier steps.
 */
#include <gmock/gmock.h>

#include "data/config/object_tables.h"
#include "data/config/worker_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "hall/data_exhibition_hall.h"
#include "hall/museum/data_exhibits.h"
#include "hall/museum/exhibition_manager.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/rules.h"
#include "support/tables.h"
#include "workers/data_worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

using Hall = DataExhibitionHall;

constexpr int kGoods = 11;
constexpr int kOtherGoods = 21;

Ref<Hall> TheHall() {
    return GetData<Hall>();
}

void StartMarket() {
    StartRules([] {
        // Goods 11 cost 100 and give 10 experience, 3 worker experience and 4 diamonds; goods 21
        // are a second kind to mix in.
        SetRows<CfgObject>("Id,Group,Price,Exp,WorkerExp,Diamond,GoodsType\n11,1,100,10,3,4,5\n21,2,7,1,1,2,1");
    });
    // The stalls of block 1001 are usable only once it is unlocked, so goods can be added after
    // this.
    TheHall()->UnlockNewMarketBlock(1001);
}

TEST(SaleRulesTest, ASaleAddsTheStallsTheWorkersAndTheMuseumsBonus) {
    StartMarket();
    TheHall()->AddStallItem(1, kGoods, 6);
    int exp = 0;
    EXPECT_EQ(TheHall()->CostStallItem(1, exp, 2), 200);
    EXPECT_EQ(exp, 20);

    TheHall()->UpgradeStallLevel(1);                   // Coins +10%.
    GetData<DataExhibits>()->AddNewExhibits(1900014);  // Coins +5%.
    GetData<DataWorker>()->ObtainWork(1003);           // Coins +8.9% and, for this kind, +10%; experience +5.6%.
    WorkerManager::Instance()->SendWorkerToBlock(1001, 1003, true);
    // The bonuses are added up, not multiplied: 10 + 5 + 8.9 + 10 makes 33.9%, and 300 × 1.339 is
    // 401.7, cut to 401. Experience is 30 × 1.056 = 31.68, cut to 31.
    EXPECT_EQ(TheHall()->CostStallItem(1, exp, 3), 401);
    EXPECT_EQ(exp, 31);
    // The worker earns 3 for each of the 3 goods sold since the posting; the first sale came
    // before it.
    EXPECT_EQ(GetData<DataWorker>()->GetWorker(1003)->Exp, 9);
    // The 20 of the first sale and the 31 of the second.
    EXPECT_EQ(GetData<DataPlayer>()->Exp, 51);

    // One of the 6 goods is left, so a sale of 2 is refused whole and the experience from the call
    // before is reset to 0.
    EXPECT_EQ(TheHall()->CostStallItem(1, exp, 2), 0);
    EXPECT_EQ(exp, 0);
    // A given price is paid as it stands, without bonuses. This sells the last one, so the stall
    // then holds nothing.
    EXPECT_EQ(TheHall()->CostStallItem(1, exp, 1, 55, false), 55);
    EXPECT_FALSE(TheHall()->GetStallItems(1));
    EXPECT_EQ(TheHall()->GetStallCoinCount(1), 3);
    // The sales wait at the stall as 3 coins, and the purse keeps its starting 300 until they are
    // collected. The second round of collecting must add nothing.
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 300);
    for (int i = 0; i < 2; ++i) TheHall()->CollectStallCoin(1);
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 300 + 200 + 401 + 55);
}

TEST(SaleRulesTest, ATheftPaysNothingAndADiamondSaleItsExperienceOnce) {
    StartMarket();
    TheHall()->AddStallItem(1, kGoods, 6);
    int exp = 0;
    EXPECT_EQ(TheHall()->CostStallItem(1, exp, 2, 0), 0);
    // The call still reports 2 × 10, but the player's total below shows that a theft adds none of
    // it.
    EXPECT_EQ(exp, 20);
    // 3 goods at 4 diamonds each. The player gets the experience of a single one, 10.
    EXPECT_EQ(TheHall()->CostStallItemByGem(1, 3), 12);
    EXPECT_EQ(GetData<DataPlayer>()->Exp, 10);
    EXPECT_EQ(GetData<DataPlayer>()->Diamond, 12);
    EXPECT_EQ(TheHall()->GetStallCoinCount(1), 0);
    TheHall()->RemoveStallItem(1, "test");
    // Of 6 goods, 2 were stolen and 3 sold, so 1 goes back to the warehouse.
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreItemNum(kGoods), 1);
}

TEST(SaleRulesTest, AStallHoldsOneKindUpToItsCapacity) {
    StartMarket();
    TheHall()->AddStallItem(1, kOtherGoods, 0);
    TheHall()->AddStallItem(1, kGoods, 4);
    EXPECT_EQ(TheHall()->GetStallItems(1), (StallItemInfo{kGoods, 4})) << "An entry without goods takes the new kind";
    // Four goods of the first kind are there, so another kind is turned away. The next 4 would
    // make 8 and are cut off at 6.
    TheHall()->AddStallItem(1, kOtherGoods, 1);
    TheHall()->AddStallItem(1, kGoods, 4);
    EXPECT_EQ(TheHall()->GetStallItems(1), (StallItemInfo{kGoods, 6}));
}

TEST(SaleRulesTest, UnlockingABlockAgainChangesNothing) {
    StartMarket();
    // A stall starts at level 1 and ends at 5, so the first 4 upgrades succeed and the rest are
    // refused.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(TheHall()->UpgradeStallLevel(2), i < 4);
    // Listening starts after the first unlock, so any event counted here would come from the
    // repeated one.
    const Heard<Hall::MarketBlockUnlockEvent> unlocks;
    TheHall()->UnlockNewMarketBlock(1001);
    EXPECT_EQ(unlocks.Count(), 0);
    EXPECT_EQ(TheHall()->GetStallLevel(2), 5);
    EXPECT_EQ(TheHall()->GetUnlockStallNum(), 3);
}

TEST(MuseumRulesTest, StandsLapseUpToTheLimitAndTouristsComeInWaves) {
    StartRules([] { SetConstants("ValuableItemLoseEffCD,2\nExhiCustomerCD,1"); });
    const Heard<TouristNPCCreat> tourists;
    // The repeated exhibit adds no stand: three different ones give three stands.
    for (const int exhibit : {1900014, 1900014, 1900024, 1900034}) GetData<DataExhibits>()->AddNewExhibits(exhibit);
    const Ref<ExhibitionManager> museum = ExhibitionManager::Instance();
    EXPECT_FLOAT_EQ(museum->GetAllMoneyBuff(3), 0.15f);
    EXPECT_FLOAT_EQ(museum->GetAllMoneyBuff(2), 0.05f);
    // Long enough for one wave, whose 2 tourists share a stand.
    StepSeconds(1.5);
    ASSERT_EQ(tourists.Count(), 2);
    EXPECT_EQ(tourists[0].touristNpc->targetStand, tourists[1].touristNpc->targetStand);
    // By now 8.5 seconds have passed, time for 4 lapses, yet only 2 of the 3 stands have lapsed.
    StepSeconds(7);
    ASSERT_EQ(TheHall()->loseEfficacyAreaID.size(), 2U);
    museum->TakeEffectExhibitionStand(TheHall()->loseEfficacyAreaID[0], true);
    EXPECT_EQ(TheHall()->GetEfficacyAreaNum(), 2);
    // The wiped stand makes room under the limit, and one more lapse follows after 2 seconds.
    StepSeconds(2.1);
    EXPECT_EQ(TheHall()->GetEfficacyAreaNum(), 1);

    for (int i = 0; i < 3; ++i) TheHall()->TouristPayMoney(2);
    for (int i = 0; i < 2; ++i) TheHall()->CollectExhibitionCoin(2);
    // Three payments of 6 are paid once, although they are collected twice.
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 300 + 3 * 6);
}

TEST(MuseumRulesTest, AFullMuseumWaitsForATouristToLeaveAndOneMayLeaveOnArrival) {
    struct HallWithoutPaths final : Object {
        // Removes the tourist while the event about its arrival is still being delivered, so the
        // manager must cope with its list shrinking at that moment.
        void HandBack(const TouristNPCCreat& message) {
            EXPECT_TRUE(ExhibitionManager::Instance()->RemoveTouristNPC(message.touristNpc));
        }
    };
    StartRules([] { SetConstants("ExhiCustomerCD,1"); });
    GetData<DataExhibits>()->AddNewExhibits(1900014);
    const Ref<ExhibitionManager> museum = ExhibitionManager::Instance();
    // A reference to the live list, so its size follows the museum without asking again.
    const auto& tourists = museum->GetTouristNpcList();
    StepSeconds(5);
    ASSERT_EQ(tourists.size(), 2U) << "One for the stand and one for the player's level";
    museum->RemoveTouristNPC(tourists[0]);
    // The next wave is already overdue and comes in the following frame. It brings 2 tourists to
    // the 1 left, which makes 3.
    StepFrames();
    ASSERT_EQ(tourists.size(), 3U) << "A wave may pass the limit";

    HallWithoutPaths hall;
    EventManager::Instance()->AddListener(&hall, &HallWithoutPaths::HandBack);
    while (!tourists.empty()) museum->RemoveTouristNPC(tourists[0]);
    StepSeconds(2);
    EXPECT_TRUE(tourists.empty());
}

TEST(MuseumRulesTest, AnyPostedCuratorCounts) {
    StartRules();
    for (const int curator : {1019, 1020}) GetData<DataWorker>()->ObtainWork(curator);
    WorkerManager::Instance()->SendWorkerToBlock(WorkerBlock::kCurator, 1020, true);
    StepSeconds(2);
    EXPECT_TRUE(ExhibitionManager::Instance()->IsObtainCleanWorker());
    // The rest starts at 100 and has run for 2 seconds.
    EXPECT_NEAR(ExhibitionManager::Instance()->GetCurrentCleanWorkerCD(), 98, 0.1);
    WorkerManager::Instance()->RemoveWorkerFromWorkId(1020);
    // Once the curator is withdrawn, the countdown is back at exactly 100 by the next frame.
    StepFrames();
    EXPECT_EQ(ExhibitionManager::Instance()->GetCurrentCleanWorkerCD(), 100);
}

TEST(OfflineRulesTest, IncomeGrowsWithTheMinutesAwayUpToACap) {
    StartRules([] { SetConstants("OfflineMoneyFullTime,120\nOfflineMoneyDebuff,1.5"); });
    GetData<DataPlayer>()->AddExp(190);
    TheHall()->SetOfflineTime();
    // Part minutes are dropped: 5.9 counts as 5, which is not yet enough.
    WallClock::Advance(TimeSpan::FromMinutes(5.9));
    EXPECT_FALSE(TheHall()->IsOfflineTimeEnough());
    WallClock::Advance(TimeSpan::FromMinutes(118));
    // 123.9 minutes are capped at 120, less the first 5 leaves 115, and 1.5 × 115 × 4 is 690.
    EXPECT_EQ(TheHall()->GetOfflineIncome(), 1.5 * 115 * 4);
    WallClock::Advance(TimeSpan::FromDays(-1));
    // The clock now stands before the recorded leaving time, which counts as no absence rather
    // than a negative one.
    EXPECT_EQ(TheHall()->GetOfflineTime(), 0);
}

}  // namespace
}  // namespace tide

/*
 * Tests the market's customers as rules: who comes, when, to which stall, and how a bargain or a
 * theft ends. A test starts the rules, often with its own table rows, opens the market and steps
 * time until a customer is on the list. The market, hall, workers and warehouse are shared
 * objects, so an action on one, such as selling goods or posting a guard, shows up in the market's
 * customers. Replacement rows go in through the start function and are handed over again on a
 * restart.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/config/constant_table.h"
#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "market/customers/market_manager.h"
#include "platform/preferences.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/rules.h"
#include "support/tables.h"
#include "ui/guide/newbie_guide_manager.h"
#include "workers/gather/auto_gather_manager.h"
#include "workers/hire/data_hire.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

using enum MarketNPC::ENPCType;
using Customer = MarketManager::Customer;

constexpr int kConch = 1008014;

Ref<MarketManager> Market() {
    return MarketManager::Instance();
}

Ref<DataExhibitionHall> Hall() {
    return GetData<DataExhibitionHall>();
}

// Customers come only once the guide is marked done, so generating is started last, after that and
// the unlocked block. Some tests call this again on a market that already runs.
void OpenMarket() {
    Hall()->UnlockNewMarketBlock(1001);
    NewbieGuideManager::AddDoneGuide(NameOf(NewbieGuideType::ExhibitGoods));
    Market()->StartGenerate();
}

// An arrival is seen by the list growing, and the newest is taken from its end. Should one
// customer leave during the wait, it would take two arrivals to end it.
Customer NextCustomer() {
    const std::size_t before = Market()->GetMarketNpcList().size();
    StepUntil([&] { return Market()->GetMarketNpcList().size() > before; });
    return Market()->GetMarketNpcList().back();
}

void Hire(int workerId, int blockId) {
    GetData<DataWorker>()->ObtainWork(workerId);
    WorkerManager::Instance()->SendWorkerToBlock(blockId, workerId, true);
}

TEST(EconomyTest, GoodsAreStockedSoldWithAHiredWorkerAndGatheredAgain) {
    StartRules();
    OpenMarket();
    const Ref<DataFishMarket> warehouse = GetData<DataFishMarket>();
    warehouse->ReqStoreObjects(kConch, 6, "test");
    const int stall = [] {
        Customer customer = NextCustomer();
        // Customers bound for a stall above 3 are removed, so they do not fill the floor while
        // another is drawn.
        while (customer->targetStall() > 3) {
            Market()->RemoveMarketNPC(customer);
            customer = NextCustomer();
        }
        return customer->targetStall();
    }();
    warehouse->ReqCostObjectGroup(100801, 6, "test");
    Hall()->AddStallItem(stall, kConch, 6);
    const int price = CfgObject::Get(kConch).Price;
    int exp = 0;
    EXPECT_EQ(Hall()->CostStallItem(stall, exp, 3), 3 * price);

    GetData<DataHire>()->DoLotteryGuide();
    const Ref<Worker> worker = GetData<DataWorker>()->GetObtainedWokers().at(0);
    WorkerManager::Instance()->SendWorkerToBlock(1001, worker->WorkerID, true);
    // Multiplied before dividing, so only the end result is cut off: with a price of 10, 30 * 1139
    // / 1000 is 34170 / 1000, which gives 34.
    const int raised = 3 * price * 1139 / 1000;  // 8.9% from the attribute and 5% from the skill.
    EXPECT_EQ(Hall()->CostStallItem(stall, exp, 3), raised);
    Hall()->CollectStallCoin(stall);
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 300 + 3 * price + raised);

    const int workerId = worker->WorkerID;
    WorkerManager::Instance()->RemoveWorkerFromWorkId(workerId);
    WorkerManager::Instance()->SendWorkerToBlock(WorkerBlock::kGatherBase + 1, workerId, false);
    AutoGatherManager::Instance()->StartAutoGather(1, 0, workerId);
    RestartRules(TimeSpan::FromHours(1));
    AutoGatherManager::Instance()->CollectAward(0);
    // Data is fetched anew after the restart, by the id kept from before. Half of 71.5 is 35.75,
    // rounded down to 35.
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreCount(), 35) << "One for every 2 of its 71.5 energy";
    EXPECT_FALSE(GetData<DataWorker>()->GetWorker(workerId)->IsBusy());
}

TEST(CustomerRulesTest, CustomersWaitForTheGuideFillTheFloorAndAreCountedByTheDay) {
    StartRules();
    Market()->StartGenerate();
    StepSeconds(2);
    EXPECT_TRUE(Market()->GetMarketNpcList().empty());
    OpenMarket();
    NextCustomer();
    // Even a clock set back two hours must not stop arrivals, and three customers fill the floor.
    WallClock::Advance(TimeSpan::FromHours(-2));
    StepSeconds(25);
    EXPECT_EQ(Market()->GetMarketNpcList().size(), 3U);
    Hall()->AddStallItem(1, kConch, 1);
    EXPECT_FALSE(NextCustomer()->CreateByAd) << "A stall with goods makes room for one more";
    Market()->GenerateQueueNpcByAd(1);
    EXPECT_TRUE(NextCustomer()->CreateByAd);
    // Three on the floor, one for the stocked stall and one by ad make 5.
    EXPECT_EQ(Preferences::GetInt("MarketManagerCreateNpcSaveKey"), 5);
    SendMessage(PlayerEvent::NewDay{});
    EXPECT_EQ(Preferences::GetInt("MarketManagerCreateNpcSaveKey"), 0);
}

TEST(CustomerRulesTest, ABargainFailsWhenItsStallLosesTheGoodsOrTheWorker) {
    // A QueueLimitTimes of 2 makes the first two customers bargainers and leaves the third a
    // normal one.
    StartRules([] { SetRows<CfgMarketEvent>("Id,QueueLimitTimes,EventMaxTimes,Goodsminnum,Goodsmaxnum\n7,2,9,3,3"); });
    OpenMarket();
    const Customer first = NextCustomer();
    const Customer second = NextCustomer();
    EXPECT_EQ(NextCustomer()->NpcType, Normal);
    Hire(1001, 1001);
    int stall = 0;
    for (const Customer& npc : {first, second}) {
        ASSERT_EQ(npc->NpcType, Picky);
        EXPECT_EQ(CfgMarketChatManager::Get(npc->ChatGroupID).Type, 1);
        npc->SetTargetStall(++stall);
        npc->DebateStatus = EDebateStatus::InDebate;
        Hall()->AddStallItem(stall, kConch, 3);
    }
    Customer next;
    // The search starts behind the given index and wraps round: after 1 comes the normal customer
    // at 2, who is passed over, then the first at 0.
    EXPECT_EQ(Market()->GetNextDebatingNpc(1, next), 0);

    const Heard<DataExhibitionHall::MarketNPCDebateStateChangeEvent> failures;
    int exp = 0;
    // Selling out stall 1 fails only the bargain there; removing the worker then fails only the
    // second, as the first has already ended.
    Hall()->CostStallItem(1, exp);
    EXPECT_EQ(failures.Last().marketNPCs, std::vector{first});
    WorkerManager::Instance()->RemoveWorkerFromBlock(1001, true);
    EXPECT_EQ(failures.Last().marketNPCs, std::vector{second});
    EXPECT_EQ(Market()->GetNextDebatingNpc(-1, next), -1);
}

TEST(CustomerRulesTest, AThiefComesOnlyAtHomeAndIsCaughtWhenAGuardIsPosted) {
    StartRules([] { SetRows<CfgMarketEvent>("Id,ThiefMoney,ThiefDailyTimes\n1,10,1"); });
    GetData<DataLevel>()->LevelId = 2007;
    OpenMarket();
    Hall()->AddStallItem(2, kConch, 5);
    // The level and the goods are already right for a thief; only the change to the main procedure
    // below lets one come.
    EXPECT_EQ(NextCustomer()->NpcType, Normal);
    FsmManager::Instance()->Transition(Procedure::kMain);
    const Customer thief = NextCustomer();
    ASSERT_EQ(thief->NpcType, Thief);
    EXPECT_EQ(thief->targetStalls(), std::vector{2});
    EXPECT_TRUE(Market()->CanStealItem(*thief));
    thief->AddStallItem(kConch, 2);
    EXPECT_FALSE(Market()->CanStealItem(*thief));

    Hire(1015, WorkerBlock::kSecurityGuard);
    EXPECT_EQ(thief->ThiefResult, EThiefResult::CaughtByPolice);
    // The guard goes off duty again, so the normal customer at the end is due to the daily limit
    // of 1 and not to him.
    WorkerManager::Instance()->RemoveWorkerFromWorkId(1015);
    EXPECT_TRUE(Market()->RemoveMarketNPC(thief));
    EXPECT_FALSE(Market()->RemoveMarketNPC(thief));
    EXPECT_EQ(NextCustomer()->NpcType, Normal) << "The day's one thief has been";
}

TEST(CustomerRulesTest, PastTheDaysLimitCustomersComeSlowlyUntilAStartOnALaterDay) {
    const auto rows = [] {
        // One customer a second up to 2 a day, then one in 20 seconds. So 15 seconds bring 2,
        // another 15 the third, and a restart an hour later keeps the day's count, bringing 1.
        SetRows<CfgPlayerlevel>(
            "Id,LevelUpNeedExp,CustomerCD,QueueCustomerLimitNum,MarketCustomerLimitNum,DailyCustomerLimitNum,"
            "LimitCustomerCD\n1,-1,1,9,99,2,20");
    };
    const auto customersIn = [](double seconds) {
        OpenMarket();
        StepSeconds(seconds);
        return Market()->GetMarketNpcList().size();
    };
    StartRules(rows);
    EXPECT_EQ(customersIn(15), 2U);
    EXPECT_EQ(customersIn(15), 3U);
    RestartRules(TimeSpan::FromHours(1), rows);
    EXPECT_EQ(customersIn(15), 1U);
    RestartRules(TimeSpan::FromDays(1), rows);
    EXPECT_EQ(customersIn(15), 2U);
}

TEST(CustomerRulesTest, TheKindsOfBargainerFollowTheLevelAndTheDaysCounts) {
    StartRules([] {
        SetRows<CfgMarketEvent>("Id,QueueLimitTimes,EventMaxTimes,DiamondEventMaxTimes,ThiefEventTime\n1,9,5,1,9999");
    });
    OpenMarket();
    const auto kinds = [] {
        std::set<MarketNPC::ENPCType> seen;
        // Removing each customer keeps the floor from filling. Kinds are drawn, and 20 customers
        // give each possible kind ample chance to appear.
        for (int i = 0; i < 20; ++i) {
            const Customer npc = NextCustomer();
            seen.insert(npc->NpcType);
            Market()->RemoveMarketNPC(npc);
        }
        return seen;
    };
    // Sellers start one level above this constant, not at it.
    GetData<DataLevel>()->LevelId = Constants().DebateBuyunlocklevel;
    EXPECT_EQ(kinds(), std::set({Picky, Gem}));
    ++GetData<DataLevel>()->LevelId;
    Hall()->AddDebateGemNpc(1);
    EXPECT_EQ(kinds(), std::set({Picky, Sell}));
    Hall()->AddDebateNpc(5);
    EXPECT_EQ(kinds(), std::set({Normal}));
    WallClock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(kinds(), std::set({Picky, Sell, Gem}));
}

TEST(CustomerRulesTest, AThiefsRoundEndsAtThriceHisAimOrCoversSomeEmptyStalls) {
    StartRules([] {
        SetRows<CfgObject>("Id,Group,Price\n11,1,10");
        SetRows<CfgMarketEvent>("Id,ThiefMoney,ThiefDailyTimes\n1,20,99");
    });
    GetData<DataLevel>()->LevelId = Constants().ThiefOpenLevelId;
    FsmManager::Instance()->Transition(Procedure::kMain);
    OpenMarket();
    const auto nextRound = [] {
        const Customer thief = NextCustomer();
        EXPECT_TRUE(thief->IsThief());
        Market()->RemoveMarketNPC(thief);
        return thief->targetStalls();
    };
    EXPECT_EQ(nextRound(), std::vector({1, 2, 3}));
    Hall()->UnlockNewMarketBlock(1002);
    std::set<std::size_t> lengths;
    for (int i = 0; i < 16; ++i) lengths.insert(nextRound().size());
    EXPECT_THAT(lengths, testing::ElementsAre(2, 3));
    // Each stocked stall is worth 3 * 10 = 30, so two reach 60, thrice the aim of 20, and the
    // round ends there; empty stalls are left out.
    for (const int stall : {1, 4, 6}) Hall()->AddStallItem(stall, 11, 3);
    EXPECT_THAT(nextRound(), testing::AllOf(testing::SizeIs(2), testing::IsSubsetOf({1, 4, 6})));
}

}  // namespace
}  // namespace tide

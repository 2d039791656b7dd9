/*
 * Checks the rules of orders and of shop tools without opening a window: each test starts the
 * rules, often with small tables of its own, moves the clock and reads the data objects. Orders
 * are drawn by level and weight, wait for a cool-down and are paid from the stored goods. Shop
 * tools are bought with coins or a video, change a value while in force and have a limited number
 * of purchases. Restarts in between show which state is saved.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/config/level_tables.h"
#include "data/config/market_tables.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "framework/time/time_util.h"
#include "market/orders/order_manager.h"
#include "market/shop/data_seatool_shop.h"
#include "market/shop/sea_tool_shop_event.h"
#include "platform/lists.h"
#include "platform/preferences.h"
#include "support/analytics.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/rules.h"
#include "support/tables.h"
#include "support/videos.h"
#include "ui/guide/newbie_guide_manager.h"

namespace tide {
namespace {

Ref<OrderManager> Orders() {
    return OrderManager::Instance();
}

// Gives 0 for an empty slot, so that slots can be compared as plain numbers.
int OrderIn(int slot) {
    const std::optional<OrderTask>& order = GetData<DataOrder>()->orderTasks.at(slot);
    return order ? order->TaskId : 0;
}

TEST(OrderRulesTest, TheFirstOrderWaitsThroughARestartAndIsPaidOnlyInFull) {
    StartRules();
    StepSeconds(1.1);
    EXPECT_EQ(OrderIn(0), 0);
    // No order came in the first second at the starting level; reaching 2005 is what lets order 1
    // in.
    GetData<DataLevel>()->LevelId = 2005;
    StepSeconds(3);
    RestartRules();
    EXPECT_EQ(std::pair(OrderIn(0), OrderIn(1)), std::pair(1, 0));

    const CfgOrderTable& order = CfgOrder::Get(1);
    const Heard<OrderNPCEvent::OrderNPCLeave> leaves;
    // One item short: the finish is refused, the coins stay at 300, the order stays in its slot
    // and no customer leaves.
    GetData<DataFishMarket>()->StoreItems[order.ObjectId] = order.ObjectNum - 1;
    Orders()->FinishOrderTask(0);
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 300);
    EXPECT_EQ(std::pair(OrderIn(0), leaves.Count()), std::pair(1, 0));
    ++GetData<DataFishMarket>()->StoreItems[order.ObjectId];
    // The first call delivers and empties the slot. The second finds no order there, so the reward
    // is paid once and not twice.
    for (int i = 0; i < 2; ++i) Orders()->FinishOrderTask(0);
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 300 + order.AwardNum01);
    EXPECT_EQ(GetData<DataPlayer>()->Diamond, order.AwardNum02);
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreCount(), 0);
    // The leaving customer is still in the manager's list at this point, so the message and the
    // list can be compared.
    EXPECT_EQ(leaves.Last().orderNPC, Orders()->GetOrderNPCs().at(0));
    EXPECT_THAT(ReportedValues("order", "eventtype"), testing::ElementsAre("2", "0"));
}

TEST(OrderRulesTest, OrdersComeFromNearbyLevelsAndASwapAlwaysEnds) {
    StartRules([] {
        // With the player at 2005, order 1 lies ahead, order 2 has no weight and order 4 lies too
        // far back. Were order 4 a candidate, its weight of 9 against 1 would win nine draws in
        // ten, yet both slots must get order 3.
        SetRows<CfgOrder>("Id,LevelId,Weight\n1,2006,9\n2,2005,0\n3,1008,1\n4,1007,9");
        SetConstants("OrderCD,0\nOrderNum,9\nOrderMaxNum,0");
    });
    // While the guide is still due, the first order is its fixed one; with the guide recorded as
    // done, the orders are drawn from the table.
    NewbieGuideManager::AddDoneGuide(NameOf(NewbieGuideType::Order));
    GetData<DataLevel>()->LevelId = 2005;
    GetData<DataOrder>()->orderLimitNum = 18;
    StepSeconds(5);
    EXPECT_EQ(std::vector({OrderIn(0), OrderIn(1), OrderIn(2)}), std::vector({3, 3, 0}));
    // A swap leaves out the order it replaces, so 3 cannot come back while the table offers
    // another.
    Orders()->RefreshOrderTask(0);
    EXPECT_NE(OrderIn(0), 3);
    // Now the table holds nothing but the order being swapped. The swap must still return, and it
    // gives 3 again rather than searching for ever.
    SetRows<CfgOrder>("Id,LevelId,Weight\n3,1008,1");
    Orders()->RefreshOrderTask(1);
    EXPECT_EQ(OrderIn(1), 3);
}

TEST(OrderRulesTest, ASwapStaysNearThePlayerAndRestartsNoCoolDown) {
    StartRules([] {
        // The two heavy rows lie far ahead of the player, and the two near ones weigh nothing. A
        // swap has to choose among the near ones even so.
        SetRows<CfgOrder>("Id,LevelId,Weight\n1,5001,9\n2,2005,0\n3,2004,0\n4,5002,9");
        SetConstants("OrderCD,100");
    });
    GetData<DataLevel>()->LevelId = 2005;
    GetData<DataOrder>()->CreateOrderTask(1);
    // Leaves one second of the cool-down of 100. If a swap started it anew, the last check, one
    // second later, would still find it running.
    WallClock::Advance(TimeSpan::FromSeconds(99));
    for (int i = 0; i < 10; ++i) {
        // Put back to 1 before each swap; otherwise order 2 would be the one replaced from the
        // second pass on, and could not be the expected result.
        GetData<DataOrder>()->orderTasks[0]->TaskId = 1;
        Orders()->RefreshOrderTask(0);
        EXPECT_EQ(OrderIn(0), 2) << "Where all weights are 0, the first candidate comes";
    }
    EXPECT_FALSE(Orders()->CanGenerateOrderTask());
    WallClock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Orders()->CanGenerateOrderTask());
}

TEST(OrderRulesTest, ASavedOrderThatNoLongerExistsFreesItsSlot) {
    // Order 777 is not in the table, so its slot is emptied on loading. The order after the null
    // keeps its place in slot 2 instead of moving up, and the one customer created is bound for
    // that slot.
    StartRules(
        [] { Preferences::SetString("STORAGE_DATA_Order", R"({"orderTasks":[{"TaskId":777},null,{"TaskId":1}]})"); });
    EXPECT_EQ(std::pair(OrderIn(0), OrderIn(2)), std::pair(0, 1));
    ASSERT_EQ(Orders()->GetOrderNPCs().size(), 1U);
    EXPECT_EQ(Orders()->GetOrderNPCs()[0]->target, 2);
}

TEST(OrderRulesTest, EveryLevelHasAChoiceOfOrdersWhoseGoodsThePlayerCanFind) {
    StartRules();
    for (const CfgLevelTable& level : CfgLevel::Rows()) {
        // Only a chapter's level is ever the frontier.
        if (level.Id < 2005 || level.Id > 5008 || !LevelHelper::IsChapterLevel(level)) continue;
        SCOPED_TRACE(level.Id);
        GetData<DataLevel>()->LevelId = level.Id;
        std::set<int> drawn;
        // Fifty random draws sample the candidates of this level. A rare order may not come up, so
        // the checks below hold for the orders drawn, not for a full list.
        for (int i = 0; i < 50; ++i) drawn.insert(Orders()->DoGenerateOrderTaskId());
        EXPECT_GE(drawn.size(), 2U);
        for (const int id : drawn) {
            const CfgOrderTable& order = CfgOrder::Get(id);
            EXPECT_LE(order.LevelId, level.Id);
            // The goods must be among the targets of the order's own level, which may be an
            // earlier one than the player's.
            EXPECT_TRUE(Contains(CfgLevel::Get(order.LevelId).Target1, order.ObjectId)) << id;
        }
    }
}

TEST(ShopRulesTest, ToolsInForceRaiseAValueAndSortTheShelf) {
    StartRules([] {
        // In LogicParam, 2;50 adds 50 percent of the starting value and 1;30 adds a flat 30. Tool
        // 2 has no time limit and no purchase left, so it counts as owned; tool 3 can still be
        // bought, so its 7 is not added.
        SetRows<CfgShopitem>(
            "Id,LimitType,LimitNum,LogicID,LogicParam,Validity,Order,Offsale\n"
            "1,0,0,1001,2;50,600,1\n2,1,0,1001,1;30,0,2\n3,1,1,1001,1;7,0,3\n4,1,0,1005,1;9,0,4,1");
    });
    const Ref<DataSeatoolShop> shop = GetData<DataSeatoolShop>();
    // Sorts the shelf and then returns a copy of the list, so a later sort does not change an
    // earlier result.
    const auto shelf = [&] { return shop->resortDisplayShopItems(), shop->list_seaToolItemSortID; };
    EXPECT_EQ(shop->GetShopLogicValue(200, ShopItemLogic::SearchBeach), 200);
    shop->loadShopItems();
    // Tool 1 lasts 600 seconds, so one second is left. Until then 200 gains 100 from tool 1 and 30
    // from tool 2, which makes 330; the percentage is taken of the 200 alone.
    shop->dic_seaToolItemInfo[1].startEffectTime = TimeUtil::GetNowUnixTimeSeconds() - 599;
    EXPECT_EQ(shop->GetShopLogicValue(200, ShopItemLogic::SearchBeach), 330);
    EXPECT_EQ(shop->getRemainEffectiveTimes(ShopItemLogic::SearchBeach), 1);
    // The running tool comes first, then the one that can be bought, then the one already owned.
    // Tool 4 is off sale and not listed.
    EXPECT_EQ(shelf(), std::vector({1, 3, 2}));
    WallClock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(shop->GetShopLogicValue(200, ShopItemLogic::SearchBeach), 230);
    // Once its time is up and with no purchase left, tool 1 falls from the first place to the
    // last.
    EXPECT_EQ(shelf(), std::vector({3, 2, 1}));
}

TEST(ShopRulesTest, AnExpiryIsAnnouncedAndANewDayRefillsOnlyTimedTools) {
    const auto setTools = [] { SetRows<CfgShopitem>("Id,LimitType,LimitNum,Validity\n1,0,3,2\n2,1,1,0"); };
    const auto allowances = [] {
        const auto& states = GetData<DataSeatoolShop>()->dic_seaToolItemInfo;
        return std::pair(states.at(1).remainBuyTimes, states.at(2).remainBuyTimes);
    };
    StartRules(setTools);
    {
        // The inner block ends before the restart, so neither the shop nor the listener is held
        // across it.
        const Ref<DataSeatoolShop> shop = GetData<DataSeatoolShop>();
        const Heard<SeaToolShopEvent::RefreshAllUIInfo> refreshes;
        shop->loadShopItems();
        // Both allowances are used up by hand, so a refill on a later load is plain to see.
        for (auto& [id, state] : shop->dic_seaToolItemInfo) state.remainBuyTimes = 0;
        shop->dic_seaToolItemInfo[1].startEffectTime = TimeUtil::GetNowUnixTimeSeconds();
        shop->refreshLastBuyTime();
        shop->loadShopItems();
        StepSeconds(0.9);
        EXPECT_EQ(refreshes.Count(), 0);
        StepSeconds(4);
        EXPECT_THAT(refreshes.Count(), testing::AnyOf(1, 2)) << "One for each half second of the second it ends in";
    }
    // An hour later the allowances are still 0. Only after the further day does tool 1, with limit
    // type 0, get its 3 purchases back; tool 2, with limit type 1, stays at 0.
    RestartRules(TimeSpan::FromHours(1), setTools);
    EXPECT_EQ(allowances(), std::pair(0, 0));
    RestartRules(TimeSpan::FromDays(1), setTools);
    EXPECT_EQ(allowances(), std::pair(3, 0));
}

/// Tools 1 and 2 are for coins and 3 for a video; 4 is locked, 5 off sale, 6 not sold and 7 too dear.
void SetToolsForSale() {
    // The last part of Currencyprice is the price: Res_1001_50 takes 50 coins. Tool 7 costs 301,
    // one more than the 300 coins the player starts with.
    SetRows<CfgShopitem>(
        "Id,Buytype,LimitType,LimitNum,Currencyprice,LogicID,LogicParam,Validity,Unlock,Offsale\n"
        "1,1,0,2,Res_1001_50,1001,2;50,600,1\n2,1,1,1,Res_1001_100,1001,1;7,0,1\n3,0,0,2,Res_1001_9,1001,2;20,600,1\n"
        "4,1,0,1,Res_1001_1,1001,2;1,600,2\n5,1,0,1,Res_1001_1,1001,2;1,600,1,1\n6,2,1,1,Res_1001_1,1001,2;1,0,1\n"
        "7,1,0,1,Res_1001_301,1001,2;1,600,1");
}

// Runs a base of 100 through the tools in force, so a percentage shows directly as the amount
// added.
float RareWeight() {
    return GetData<DataSeatoolShop>()->GetShopLogicValue(100, ShopItemLogic::SearchBeach);
}

TEST(ShopRulesTest, CoinsBuyOnlyWhatIsOfferedAndThePurchaseOutlastsARestart) {
    // Tries each purchase twice and returns the coins left, which shows in one number whether the
    // second try was refused.
    const auto buyTwice = [](int id) {
        for (int i = 0; i < 2; ++i) GetData<DataSeatoolShop>()->Buy(id);
        return GetData<DataPlayer>()->Coins;
    };
    StartRules(SetToolsForSale);
    GetData<DataSeatoolShop>()->loadShopItems();
    for (const int refused : {4, 5, 6, 7}) EXPECT_EQ(buyTwice(refused), 300) << refused;
    EXPECT_FLOAT_EQ(RareWeight(), 100);
    EXPECT_EQ(buyTwice(1), 250) << "A running tool is not sold again";
    EXPECT_EQ(buyTwice(2), 150);
    // Tool 1 adds 50 percent and tool 2 a flat 7: 100 + 50 + 7 = 157.
    EXPECT_FLOAT_EQ(RareWeight(), 157);

    RestartRules(TimeSpan::FromSeconds(600), SetToolsForSale);
    // The 600 seconds of tool 1 are over, while the 7 of tool 2, which has no time limit, remains.
    EXPECT_FLOAT_EQ(RareWeight(), 107);
    // The second and last purchase of the day for tool 1: 150 - 50 = 100.
    EXPECT_EQ(buyTwice(1), 100);
    RestartRules(TimeSpan::FromSeconds(600), SetToolsForSale);
    EXPECT_EQ(buyTwice(1), 100) << "Today's allowance is used up";
}

TEST(ShopRulesTest, AVideoToolStartsOnlyOnceTheVideoIsWatched) {
    StartRules(SetToolsForSale);
    const Heard<SeaToolShopEvent::MSG_BuySeaTools> purchases;
    GetData<DataSeatoolShop>()->loadShopItems();
    // For a video tool this call only starts the video. The tool comes into force after it has
    // been watched, and the price in its row is not taken.
    GetData<DataSeatoolShop>()->Buy(3);
    EXPECT_FLOAT_EQ(RareWeight(), 100);
    WatchVideo();
    EXPECT_FLOAT_EQ(RareWeight(), 120);
    EXPECT_EQ(GetData<DataPlayer>()->Coins, 300);
    ASSERT_EQ(purchases.Count(), 1);
    EXPECT_TRUE(purchases.Last().isGet);
}

}  // namespace
}  // namespace tide

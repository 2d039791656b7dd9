/*
 * Tests stocking a market stall through its window: which goods are offered, how many the stall
 * takes, and what stays in the warehouse. Some tests ask the rules alone, some open the window
 * directly on a shared fixture, and some reach it by button or guide. A tap on a goods cell moves
 * goods from the warehouse to the stall, and a stocked stall keeps to its own kind, so the tests
 * compare both sides. Goods must be in store before the window opens for its cells to appear.
 */
#include <gmock/gmock.h>

#include "data/config/guide_tables.h"
#include "data/config/market_tables.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "hall/data_exhibition_hall.h"
#include "hall/ui_exhibition_hall.h"
#include "market/onshelf/ui_onshelf.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/rules.h"
#include "support/tables.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr int kConch = 1008014;
constexpr int kConchGroup = 100801;
constexpr int kScallop = 1008024;
constexpr int kOctopus = 1008174;
constexpr int kBlock = 1001;
constexpr int kStall = 2;

Ref<DataExhibitionHall> Hall() {
    return GetData<DataExhibitionHall>();
}

// Read from the table at the stall's present level, so the tests do not depend on a fixed number.
int Capacity() {
    return CfgStalllevel::Get(Hall()->GetStallLevel(kStall)).GoodsNum;
}

TEST(StockingRules, AStallTakesOnlyItsFreeRoomForItsOwnGoods) {
    StartRules();
    Hall()->UnlockNewMarketBlock(kBlock);
    const int room = Capacity();
    // The counts below need this: an offer of 4 must be under the full room.
    ASSERT_GT(room, 4);
    EXPECT_EQ(UIOnshelf::AcceptedCount(kStall, kConch, room + 6), room);
    EXPECT_EQ(UIOnshelf::AcceptedCount(kStall, kConch, 4), 4);

    // Two places are left, so an offer of 10 is cut to 2 and an offer of 1 passes whole; another
    // kind of goods gets 0 although there is room.
    Hall()->AddStallItem(kStall, kConch, room - 2);
    EXPECT_EQ(UIOnshelf::AcceptedCount(kStall, kConch, 10), 2);
    EXPECT_EQ(UIOnshelf::AcceptedCount(kStall, kConch, 1), 1);
    EXPECT_EQ(UIOnshelf::AcceptedCount(kStall, kScallop, 10), 0);
}

TEST(StockingRules, TheGuideAimsAtTheSecondGoodsOrTheOnlyOne) {
    EXPECT_EQ(UIOnshelf::GuideCellIndex(0), -1);
    EXPECT_EQ(UIOnshelf::GuideCellIndex(1), 0);
    EXPECT_EQ(UIOnshelf::GuideCellIndex(2), 1);
    EXPECT_EQ(UIOnshelf::GuideCellIndex(7), 1);
}

struct StockingWindow : testing::Test {
    void SetUp() override {
        AwaitHome(player);
        Hall()->UnlockNewMarketBlock(kBlock);
    }
    void Open() {
        // Needs goods in store, as it waits for the first cell; with an empty store the window
        // shows its Empty node instead.
        UITools::OpenWindow<UIOnshelf>(kStall);
        player.WaitFor("UIOnshelf/CellA");
    }

    // Built before SetUp runs, so the player exists by the time SetUp waits for home.
    Player player{{.prepareSave = SaveAtLevel(1004)}};
};

TEST_F(StockingWindow, ATapPutsAsManyAsTheStallHoldsAndLeavesTheRestInStore) {
    const Ref<DataFishMarket> store = GetData<DataFishMarket>();
    store->ReqStoreObjects(kConch, Capacity() + 3, "测试");
    store->ReqStoreObjects(kOctopus, 1, "测试");
    Open();
    // The largest goods come first.
    EXPECT_EQ(UITools::GetWindow<UIOnshelf>()->Items().at(0)->ObjectId, kOctopus);
    EXPECT_TRUE(player.Sees("可摆放 " + std::to_string(Capacity()) + " 件"));

    // The octopus holds the first cell, so the conches are in the second. Of capacity + 3,
    // capacity goes to the stall and 3 stay.
    player.Tap("UIOnshelf/CellB");
    player.Wait(0.3);
    EXPECT_FALSE(UITools::GetWindow<UIOnshelf>());
    EXPECT_EQ(Hall()->GetStallItems(kStall), (StallItemInfo{kConch, Capacity()}));
    EXPECT_EQ(store->GetStoreGroupNum(kConchGroup), 3);
}

TEST_F(StockingWindow, AStockedStallLosesNoGoodsToAnotherStocking) {
    const Ref<DataFishMarket> store = GetData<DataFishMarket>();
    Hall()->AddStallItem(kStall, kConch, Capacity() - 2);
    store->ReqStoreObjects(kConch, 5, "测试");
    store->ReqStoreObjects(kScallop, 4, "测试");
    Open();
    // Scallops first, as they are larger: the stall holds conches and takes none.
    player.Tap("UIOnshelf/CellA");
    player.Wait(0.3);
    // An object id without its last digit is its group here: 1008024 / 10 is 100802.
    EXPECT_EQ(store->GetStoreGroupNum(kScallop / 10), 4);
    Open();
    player.Tap("UIOnshelf/CellB");
    player.Wait(0.3);
    EXPECT_EQ(Hall()->GetStallItems(kStall), (StallItemInfo{kConch, Capacity()}));
    // The stall was two short of full, so 2 of the 5 conches go and 3 stay.
    EXPECT_EQ(store->GetStoreGroupNum(kConchGroup), 3);
}

TEST(StockingJourney, AnEmptyStallIsStockedFromTheWarehouseThroughItsAddButton) {
    Player player({.prepareSave = [] {
        SaveAtLevel(2003)();
        Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                               R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1}})");
    }});
    AwaitHall(player);
    GetData<DataFishMarket>()->ReqStoreObjects(kScallop, 2, "测试");
    player.Wait(0.5);
    // The add button may already be showing; the booth is tapped only when it is not.
    if (!player.IsShown("Booth_1/AddItemBtn")) player.TapWhenReady("Booth_1");
    player.TapWhenReady("Booth_1/AddItemBtn");
    player.WaitFor("UIOnshelf/CellA");
    EXPECT_TRUE(player.Sees("彩霞扇贝"));
    player.Tap("UIOnshelf/CellA");
    player.Wait(0.5);
    EXPECT_FALSE(UITools::GetWindow<UIOnshelf>());
    EXPECT_EQ(Hall()->GetStallItems(1), (StallItemInfo{kScallop, 2}));
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreCount(), 0);
    EXPECT_FALSE(UIExhibitionHall::SelectedBooth());
}

TEST(StockingJourney, TheFirstStallIsBuiltAndStockedByItsGuides) {
    Player player({.prepareSave = [] {
        SaveAtLevel(1003)();
        // Removing these marks makes the two guides count as not done, so they run.
        for (const auto type : {NewbieGuideType::UnlockBooth, NewbieGuideType::ExhibitGoods}) {
            Preferences::Remove(NameOf(type));
        }
        Preferences::SetString("STORAGE_DATA_PLAYER", R"({"Coins":300,"Exp":800})");
        // What the first two levels bring: scallops, which sort first, and the conches that the guide stocks.
        Preferences::SetString("STORAGE_DATA_FishMarket", R"({"StoreItems":{"100801":3,"100802":1}})");
    }});
    AwaitHome(player);
    for (const int step : {10401, 10402, 10501, 10502, 10503}) EXPECT_EQ(FollowGuideStep(player), step);
    player.Wait(0.5);
    EXPECT_TRUE(Hall()->IsMarketBlockUnlock(kBlock));
    // Two kinds are in store, so the guide aims at index 1: the scallop sorts first and stays, and
    // the 3 conches are stocked.
    EXPECT_EQ(Hall()->GetStallItems(kStall), (StallItemInfo{kConch, 3}));
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreGroupNum(kScallop / 10), 1);
    EXPECT_FALSE(UITools::GetWindow<UIOnshelf>());
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::ExhibitGoods));
}

/// Guide 5 as its steps come: the first on the hall (here a tap anywhere), then the goods cell, then the stall. Guide
/// 12 has the first two.
void StartStockingGuide(NewbieGuideType kType = NewbieGuideType::ExhibitGoods) {
    const std::string third = kType == NewbieGuideType::ExhibitGoods ? "\n3,{0},1,5" : "";
    // The optional third row is joined on before formatting, so the one argument fills {0} in it
    // too.
    SetRows<CfgTutorials>(
        Format("Id,GroupId,GuidanceType,TriggerType\n1,{0},1,5\n2,{0},1,0" + third, static_cast<int>(kType)));
    // The guide table has to be built again from the new rows, and the guide's mark cleared,
    // before it starts.
    NewbieGuideManager::Instance()->InitNewbieGuideTable();
    Preferences::SetInt(NameOf(kType), 0);
    NewbieGuideManager::Instance()->Start2DNewbieGuide(kType, {});
}

TEST_F(StockingWindow, WithOneGoodsTheGuidePointsAtItAndStocksIt) {
    GetData<DataFishMarket>()->ReqStoreObjects(kConch, 3, "测试");
    StartStockingGuide();
    // The first step is followed before the window opens, because the next one points into it.
    // With one kind in store that is the first cell.
    FollowGuideStep(player);
    Open();
    FollowGuideStep(player);
    EXPECT_EQ(Hall()->GetStallItems(kStall), (StallItemInfo{kConch, 3}));
    EXPECT_FALSE(UITools::GetWindow<UIOnshelf>());
}

TEST_F(StockingWindow, TheSecondStockingGuideTopsUpAStockedStallWithNoGoodsLost) {
    const Ref<DataFishMarket> store = GetData<DataFishMarket>();
    Hall()->AddStallItem(kStall, kConch, Capacity() - 2);
    store->ReqStoreObjects(kScallop, 3, "测试");
    store->ReqStoreObjects(kConch, 5, "测试");
    StartStockingGuide(NewbieGuideType::ExhibitGoodsAgain);
    FollowGuideStep(player);
    Open();
    // The guide points at the second goods: the conches, as the larger scallops come first.
    FollowGuideStep(player);
    player.WaitUntil([] { return !UITools::GetWindow<UIOnshelf>(); }, "the stocking");
    EXPECT_EQ(Hall()->GetStallItems(kStall), (StallItemInfo{kConch, Capacity()}));
    EXPECT_EQ(store->GetStoreGroupNum(kConchGroup), 3);
    EXPECT_EQ(store->GetStoreGroupNum(kScallop / 10), 3);
}

TEST_F(StockingWindow, WithNothingInStoreItSaysSoAndTheStockingGuideEndsWithoutFreeGoods) {
    StartStockingGuide();
    FollowGuideStep(player);
    // Opened without the fixture's Open, which would wait for a cell that does not come.
    UITools::OpenWindow<UIOnshelf>(kStall);
    player.WaitFor("UIOnshelf/Empty");
    player.Wait(0.3);
    EXPECT_FALSE(NewbieGuideManager::Instance()->IsDoingGuide());
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::ExhibitGoods));
    EXPECT_FALSE(Hall()->GetStallItems(kStall));
    player.Tap("UIOnshelf/BtnClose");
    EXPECT_FALSE(UITools::GetWindow<UIOnshelf>());
}

}  // namespace
}  // namespace tide

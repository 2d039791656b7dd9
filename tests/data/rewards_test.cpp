/*
 * Follows rewards from their text form to the records that keep them, and goods into and out of
 * the warehouse. The warehouse takes object ids but counts by group, so several tests use a small
 * table in which two objects share a group. The last test reads the reported analytics to see how
 * the same movements are described there.
 */
#include <gmock/gmock.h>

#include "data/config/object_tables.h"
#include "data/config/worker_tables.h"
#include "data/energy/data_energy.h"
#include "data/player/data_player.h"
#include "data/rewards/reward_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "support/analytics.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/rules.h"
#include "support/tables.h"
#include "ui/ui_tools.h"
#include "workers/data_worker.h"

namespace tide {
namespace {

using Counts = OrderedMap<int, int>;

void StartWithShells() {
    // Objects 3001 and 3002 share group 30, and 4001 is alone in group 40. The descriptions list
    // groups, with 30 in both rows, so that the choice of the first one shows.
    StartRules([] {
        SetRows<CfgObject>("Id,Group,Name,Icon,GoodsRes\n3001,30,螺,a,heap\n3002,30,大螺,b,c\n4001,40,贝,d,e");
        SetRows<CfgObjectdes>("Id,ObjectID\n1,99;30\n2,30;40");
    });
}

TEST(WarehouseTest, CountsGoodsByGroup) {
    StartWithShells();
    const Ref<DataFishMarket> store = GetData<DataFishMarket>();
    const Heard<DataFishMarket::StoredItemChanged> changes;
    store->ReqStoreObjects(Counts{{3001, 2}, {3002, 4}, {777, 1}, {4001, 0}}, "test");
    store->ReqStoreObjects(Counts{{3002, -1}}, "test");
    // Group 30 gets 2 + 4 and then loses 1. The unknown object 777 and the zero count of 4001
    // leave no entry.
    EXPECT_EQ(store->GetStoreItems(), (Counts{{30, 5}}));
    EXPECT_EQ(changes.Count(), 4);

    // Four calls that must change nothing: a negative count for a single object, an unknown
    // object, a cost of 6 with 5 in store, and an unknown group. A negative count inside a map, as
    // above, does reduce the stock.
    store->ReqStoreObjects(3001, -1, "test");
    store->ReqStoreObjects(777, 1, "test");
    store->ReqCostObjectGroup(30, 6, "test");
    store->ReqCostObjectGroup(77, 0, "test");
    EXPECT_EQ(store->GetStoreItemNum(3002), 5);
    EXPECT_EQ(changes.Count(), 4);

    store->ReqStoreObjects(4001, 2, "test");
    EXPECT_EQ(store->GetStoreCount(), 7);
    store->ReqCostObjectGroup(30, 5, "test");
    // A group that is used up disappears from the items instead of staying with 0.
    EXPECT_EQ(store->GetStoreItems(), (Counts{{40, 2}}));
}

TEST(WarehouseTest, AGroupIsShownByItsFirstObjectAndFirstDescription) {
    StartWithShells();
    // A group's icon is the GoodsRes of its first object, not that object's Icon, which is "a".
    EXPECT_EQ(UITools::GetItemIcon(ItemType::Group, 30), "heap");
    EXPECT_EQ(UITools::GetItemName(ItemType::Group, 30), "螺");
    EXPECT_EQ(UITools::GetItemName(ItemType::Object, 3002), "大螺");
    EXPECT_EQ(UITools::GetItemName(ItemType::Res, 1001), "金币");
    // Joined to one string, which is empty only when both lookups give nothing.
    EXPECT_EQ(UITools::GetItemIcon(ItemType::Group, 99) + UITools::GetItemIcon(ItemType::EXP, 2001), "");
    // The description is found through the object's group: 30 is in both rows and the first one
    // wins, 40 is in the second alone.
    EXPECT_EQ(GetData<DataRuntime>()->GetObjectDes(3002)->Id, 1);
    EXPECT_EQ(GetData<DataRuntime>()->GetObjectDes(4001)->Id, 2);
}

TEST(RewardTest, EachKindReachesItsRecord) {
    StartRules();
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    for (const char* text : {"Res_1001_500", "Res_1002_4", "Res_1003_7", "Res_1004_9", "EXP_2001_2",
                             "WorkerFragment_3333_3", "Object_1008014_3", "Res_2001_1", "Group_100801_1", "Worker_7_1"})
        RewardManager::Instance()->ClaimReward(Reward::ParseStr(text), "test");
    // Includes the 300 coins, and below the 30 energy, that a new game starts with.
    EXPECT_EQ(player->Coins, 800);
    EXPECT_EQ(GetData<DataEnergy>()->Energy, 34);
    EXPECT_EQ(player->Exp, 7);
    EXPECT_EQ(player->Diamond, 9);
    EXPECT_EQ(player->ItemDict, (Counts{{2001, 2}, {3333, 3}}));
    // The 3 come from the object reward. The group reward leaves no goods, just as Res_2001 adds
    // no item and Worker_7 no worker.
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreItems(), (Counts{{100801, 3}}));
    EXPECT_TRUE(GetData<DataWorker>()->GetObtainedWokers().empty());
}

TEST(RewardTest, AWorkerComesOnceAndThenTurnsIntoItems) {
    StartRules();
    // Takes the first worker item in the table, whose SubType is the worker's id, so the test does
    // not depend on a fixed id.
    const CfgItemTable* card = CfgItem::First(&CfgItemTable::ItemType, static_cast<int>(ItemType::Worker));
    ASSERT_TRUE(card);
    const CfgWorkerTable& worker = CfgWorker::Get(card->SubType);
    // The count of 5 must not matter: the first claim gives the worker and no items, the second
    // gives DecomposeNum once, not five times.
    const Reward reward{ItemType::Worker, card->Id, 5};
    RewardManager::Instance()->ClaimReward(reward, "test");
    EXPECT_TRUE(GetData<DataWorker>()->GetWorker(worker.Id));
    EXPECT_EQ(GetData<DataPlayer>()->GetItem(worker.DecomposeType), 0);
    RewardManager::Instance()->ClaimReward(reward, "test");
    EXPECT_EQ(GetData<DataPlayer>()->GetItem(worker.DecomposeType), worker.DecomposeNum);
}

TEST(RewardTest, FlowsOfMoneyAndGoodsAreReported) {
    using testing::ElementsAre;
    StartWithShells();
    StepSeconds(1);
    RewardManager::Instance()->ClaimReward(Reward::ParseStr("Res_1004_9"), "gift");
    GetData<DataPlayer>()->CostDiamond(5, "draw");
    GetData<DataFishMarket>()->ReqStoreObjects(Counts{{3001, 2}, {3002, 3}}, "catch");
    GetData<DataFishMarket>()->ReqCostObjectGroup(30, 4, "stall");
    // Income is marked 1 and spending 0, and the amount carries its sign as well.
    EXPECT_THAT(ReportedValues("moneyflow", "addorreduce"), ElementsAre("1", "0"));
    EXPECT_THAT(ReportedValues("moneyflow", "mchange"), ElementsAre("9", "-5"));
    // A stored batch is one report of name@id@count entries. A cost is reported under the group's
    // id, 30, with the name of its first object.
    EXPECT_THAT(ReportedValues("itemflow", "item"), ElementsAre("螺@3001@2;大螺@3002@3;", "螺@30@4;"));
}

}  // namespace
}  // namespace tide

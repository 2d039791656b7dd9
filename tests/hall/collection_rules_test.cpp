/*
 * Drives the collection book through battle messages and direct calls and checks which finds
 * count, how points become levels and diamonds, and where that stops. The first test swaps in tiny
 * tables so its sums can be worked by hand; the second runs on the authored ones.
 */
#include <gmock/gmock.h>

#include "data/config/hall_tables.h"
#include "data/config/object_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "hall/collection/data_collection.h"
#include "level/battle_event.h"
#include "support/rules.h"
#include "support/tables.h"

namespace tide {
namespace {

using namespace BattleEvent;

TEST(CollectionRulesTest, FindsCountOnceAndRaiseTheLevelToACappedTop) {
    StartRules([] {
        SetRows<CfgObject>("Id,Group,CollectPoint\n11,1,5\n21,2,40\n31,3,500\n41,4,1");
        SetRows<CfgArchives>("Id,ObjectGroup\n1,1\n2,2\n3,3");
        SetRows<CfgCollectlevel>(
            "Id,CollectLevel,LevelExp,Reward2\n1,1,10,Res_1004_1\n2,2,20,Res_1004_10\n"
            "3,3,50,Res_1004_100\n4,4,60,Res_1004_1000");
    });
    const Ref<DataCollection> book = GetData<DataCollection>();
    const auto state = [&] {
        return std::tuple(book->collectionLevel, book->GetCollectionEp(), GetData<DataPlayer>()->Diamond);
    };
    for (const int group : {1, 1, 4}) SendMessage(Action2BattlePickupOver{.groupID = group});
    SendMessage(Action2BattlePickupOver{.BattleResult = BattleResult::Failed, .groupID = 3});
    SendMessage(Action2BattleClickFallItem{.GroupID = 2});
    book->AddShowedCollection({2});
    EXPECT_EQ(book->collectionItems, std::vector({1, 2}));
    EXPECT_EQ(book->GetNoShowedCollection(), std::vector{&CfgArchives::Get(1)});
    for (int i = 0; i < 2; ++i) book->CollectEp();
    // Finds 1 and 2 bring 5 + 40 = 45 points. Level 1 takes 10 and level 2 takes 20, leaving 15 at
    // level 3 and 1 + 10 = 11 diamonds; the second CollectEp adds nothing.
    EXPECT_EQ(state(), std::tuple(3, 15, 11));
    book->AddNewCollection(3);
    book->CollectEp();
    // 15 + 500 points pay the 50 of level 3 and its 100 diamonds. At the top the points stop at 60
    // and its 1000 diamonds stay unpaid.
    EXPECT_EQ(state(), std::tuple(4, 60, 111));
}

TEST(CollectionRulesTest, TheWholeAuthoredBookReachesTheTop) {
    StartRules();
    const Ref<DataCollection> book = GetData<DataCollection>();
    book->Debug_AddRandomNewCollection(1000);
    book->CollectEp();
    EXPECT_EQ(book->GetCollectionLevel(), &CfgCollectlevel::Rows().back());
}

}  // namespace
}  // namespace tide

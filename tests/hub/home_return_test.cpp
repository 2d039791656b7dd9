/*
 * Carries finds from a level's bag stage through a watched video back to the home, and checks that
 * each find's card is shown and does not return, and that the conches reach the warehouse. The
 * level itself is not played; its result is written by hand before the bag stage is entered.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "hub/home/ui_home.h"
#include "level/bag/bag_manager.h"
#include "support/game.h"
#include "support/videos.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr int kConch = 1008014;
constexpr int kScallop = 1008024;

TEST(HomeReturn, AfterThePackTheHomeOpensAndEachFindFliesToTheWarehouseOnce) {
    Player player({.prepareSave = SaveAtLevel(1006)});
    AwaitHome(player);
    // The bag stage as a level's end enters it.
    const std::vector<PackItemInfo> finds = {{kConch, 2}, {kScallop, 1}};
    for (const PackItemInfo& find : finds) {
        // Alters the shared config row in place, and has to do so before the bag stage is entered.
        const_cast<CfgObjectTable&>(CfgObject::Get(find.ObjectId)).Bag_res = "bag_sample";
    }
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(1006);
    BagManager::GetObjectList() = {&CfgLevel::Get(1006), finds, true, 12};
    FsmManager::Instance()->Transition(Procedure::kPack);
    AwaitProcedure(player, Procedure::kPack);
    player.TapWhenReady("UIBag/BtnADPack");
    WatchVideo(player);

    player.WaitUntil([] { return UITools::GetWindow<UIHome>() != nullptr; }, "the home");
    // Looked for before AwaitHome, because the cards are gone two seconds after it.
    player.WaitUntil([&] { return player.Sees("小海螺X2"); }, "the conches' card", 5);
    EXPECT_TRUE(player.Sees("彩霞扇贝X1"));
    AwaitHome(player);
    player.Wait(2);
    EXPECT_FALSE(player.Sees("小海螺X2"));
    EXPECT_TRUE(Hears("bgm_town"));
    UITools::OpenWindow<UIHome>();
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("小海螺X2")) << "a refresh plays no find again";
    // The group is the id without its last digit: 1008014 / 10 = 100801, which leaves the
    // scallop's 100802 out.
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreGroupNum(kConch / 10), 2);
}

}  // namespace
}  // namespace tide

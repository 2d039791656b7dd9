/*
 * Plays customer orders through the game's own windows from a prepared save, and checks both what
 * the screen shows and what the data holds. The helpers lead from the hall to the walker of slot 0
 * and from its bubble to the order window, while Slot0 reads the same order straight from
 * DataOrder. The longest test takes that slot through a search, a swap, a restart and a delivery,
 * so its stages depend on their order.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/market_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/paths/spline.h"
#include "engine/scene/node.h"
#include "hall/page/ui_hall_page.h"
#include "hall/ui_exhibition_hall.h"
#include "hall/walkers/ui_order_npc.h"
#include "market/orders/data_order.h"
#include "market/orders/order_manager.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/player.h"
#include "support/videos.h"
#include "support/walkers.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_type.h"
#include "ui/ui_tools.h"
#include "ui/widgets/ui_sprite.h"

namespace tide {
namespace {

/// Orders are open from level 2005.
std::function<void()> Save() {
    return [] {
        SaveAtLevel(2006)();
        MarkAllGuidesDone();
        Preferences::SetString("STORAGE_DATA_PLAYER", R"({"Coins":500,"Exp":800})");
    };
}

Ref<UIHallPage> Page() {
    return UITools::GetWindow<UIExhibitionHall>()->Page();
}

/// The walker of slot 0 once it stands at its spot.
Ref<UIOrderNPC> CustomerAtTheSpot(Player& player) {
    AwaitHall(player);
    Ref<UIOrderNPC> walker;
    player.WaitUntil(
        [&] {
            // A customer without a model, bound for another slot or still on its way is passed
            // over, so the wait goes on until the walker of slot 0 has arrived.
            for (const Ref<UIOrderNPC>& view : Page()->OrderCustomers())
                if (view && view->Model() && view->Model()->target == 0 && view->IsReachToTarget) walker = view;
            return bool(walker);
        },
        "an order customer at its spot", 120);
    return walker;
}

void TapBubble(Player& player, const Ref<UIOrderNPC>& walker) {
    // The page moves to the walker first, and the short wait lets it settle, so that the tap lands
    // on the bubble.
    Page()->FocusTransform(walker->GetNode());
    player.Wait(0.3);
    player.Tap(walker->GetNode().FindDescendant("OrderBubbleBG"));
    player.WaitFor("UIOrder");
}

// Gives a reference into the live slot, so what it shows changes with a swap. An empty slot makes
// value() throw, so call it only while slot 0 holds an order.
const OrderTask& Slot0() {
    return GetData<DataOrder>()->orderTasks[0].value();
}

TEST(OrderJourney, AnOrderIsSoughtSwappedKeptThroughARestartAndDelivered) {
    Player player({.prepareSave = Save()});
    Ref<UIOrderNPC> walker = CustomerAtTheSpot(player);
    EXPECT_EQ(walker->GetNode().FindDescendant("OrderBubbleBG")->Get<UISprite>()->SpriteName(), "icon_lack_Image");

    TapBubble(player, walker);
    EXPECT_TRUE(player.IsShown("UIOrder/BtnGo"));
    EXPECT_FALSE(player.IsShown("UIOrder/BtnFinish"));
    const CfgLevelTable& level = CfgLevel::Get(CfgOrder::Get(Slot0().TaskId).LevelId);
    player.Tap("UIOrder/BtnGo");
    // The button leads to the lock window if the order's goods come from a level beyond the
    // player's, and to the chapter choice otherwise. Which one it is depends on the order drawn,
    // so the test works it out.
    const bool ahead = level.Id > GetData<DataLevel>()->LevelId;
    player.WaitFor(ahead ? "UIOrderlock" : "UISelectChapter");
    EXPECT_FALSE(player.IsShown("UIOrder"));
    player.Tap(ahead ? "UIOrderlock/BtnClose" : "UISelectChapter/BtnClose");

    // Copied as a number, because Slot0() already shows the new order once the swap is made.
    const int before = Slot0().TaskId;
    TapBubble(player, walker);
    player.Tap("UIOrder/BtnAD");
    WatchVideo(player);
    EXPECT_NE(Slot0().TaskId, before);
    EXPECT_FALSE(player.IsShown("UIOrder"));

    // A copy of the whole order, since a reference into the slot could not be compared across the
    // restart.
    const OrderTask swapped = Slot0();
    player.Restart();
    walker = CustomerAtTheSpot(player);
    EXPECT_EQ(Slot0().TaskId, swapped.TaskId);
    EXPECT_EQ(Slot0().orderGID, swapped.orderGID);

    const CfgOrderTable& order = CfgOrder::Get(Slot0().TaskId);
    // The order names a group of goods, while the store takes an object, so the group's first
    // object is used. Exactly the ordered number goes in, which is why the group's stock must be 0
    // after delivery.
    GetData<DataFishMarket>()->ReqStoreObjects(GetData<DataRuntime>()->GetFirstObjectId(order.ObjectId),
                                               order.ObjectNum, "测试");
    player.Wait(0.1);
    EXPECT_EQ(walker->GetNode().FindDescendant("OrderBubbleBG")->Get<UISprite>()->SpriteName(), "icon_enough_Image");
    TapBubble(player, walker);
    ASSERT_TRUE(player.IsShown("UIOrder/BtnFinish"));
    const std::int64_t coins = GetData<DataPlayer>()->Coins;
    player.Tap("UIOrder/BtnFinish");
    EXPECT_EQ(GetData<DataPlayer>()->Coins, coins + order.AwardNum01);
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreGroupNum(order.ObjectId), 0);
    EXPECT_FALSE(GetData<DataOrder>()->orderTasks[0]);
    EXPECT_TRUE(walker->IsLeaving);
    // Delivery empties the slot at once, but the customer still has to walk out. The model is held
    // here so that the wait can look for this very customer in the manager's list.
    const std::shared_ptr<OrderNPC> customer = walker->Model();
    player.WaitUntil([&] { return std::ranges::count(OrderManager::Instance()->GetOrderNPCs(), customer) == 0; },
                     "the customer gone", 60);
}

TEST(OrderJourney, AnOrderCustomerWhosePathIsGoneStandsWhereItWas) {
    Player player({.prepareSave = Save()});
    const Ref<UIOrderNPC> walker = CustomerAtTheSpot(player);
    ExpectStandsWhenItsPathIsGone(player, walker);
}

TEST(OrderJourney, TheFirstOrderIsTheGuidesAndItsGuideOpensIt) {
    Player player({.prepareSave = [] {
        Save()();
        // Must follow Save()(), which marks all guides done; removing this one record makes the
        // Order guide due again.
        Preferences::Remove(NameOf(NewbieGuideType::Order));
    }});
    AwaitHome(player);
    FollowGuide(player, NewbieGuideType::Order);
    player.WaitFor("UIOrder");
    EXPECT_EQ(Slot0().TaskId, Constants().FirstOrderId);
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::Order));
    player.Tap("UIOrder/BtnClose");
    player.Wait(2);
    EXPECT_EQ(GetData<DataOrder>()->GetOrderTaskNum(), 1) << "the cool-down holds the next order back";
}

}  // namespace
}  // namespace tide

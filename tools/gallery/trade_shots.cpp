/*
 * Stages the trading side of the game for gallery pictures: bargaining, thieves, orders, the tool
 * shop and the video picker. A prepare function first writes the save as preference strings; the
 * scene then starts the game on it through AtHome, brings up what it wants to show and waits for
 * it to settle. Customers are built by hand and passed straight to their windows, so none has to
 * walk up to a stall first. Changes to live data come after AtHome, because the game has to be
 * running on the prepared save by then.
 */
#include <memory>
#include <vector>

#include "data/save/data_manager.h"
#include "framework/events/event_manager.h"
#include "gallery/shot.h"
#include "hall/data_exhibition_hall.h"
#include "hall/page/ui_hall_page.h"
#include "hall/thief/ui_thief_caught.h"
#include "hall/thief/ui_thief_tips.h"
#include "hall/ui_exhibition_hall.h"
#include "market/customers/market_npc.h"
#include "market/shop/data_seatool_shop.h"
#include "market/shop/ui_seatool_shop.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "ui/ui_tools.h"
#include "workers/data_worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

/// The first block open, with goods on its stalls.
void PrepareStocked() {
    // SaveAtLevel returns the function that writes the save, hence the second pair of parentheses.
    // It runs first so that the records below replace whatever it leaves under their keys.
    SaveAtLevel(2003)();
    // Stall 2 matters most to the scenes: bargainers and thieves are made for it, and it holds
    // twelve of 1008014.
    Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                           R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":2,"3":1},)"
                           R"("allStallItems":{"1":{"ItemId":1008024,"ItemNum":8},"2":{"ItemId":1008014,"ItemNum":12},)"
                           R"("3":{"ItemId":1008054,"ItemNum":5}}})");
    Preferences::SetString("STORAGE_DATA_PLAYER", R"({"Coins":2400,"Exp":800})");
}

// Takes the player from a prepared save to the hall, plus one second for it to settle. Each scene
// below calls it before touching windows or data.
void AtHome(Player& player) {
    StartGame(player);
    AwaitHall(player);
    player.Wait(1);
}

/// A bargainer of that kind at stall 2, whose block has a worker.
std::shared_ptr<MarketNPC> Bargainer(MarketNPC::ENPCType kind, int chatGroup) {
    // The worker is obtained before being sent, and block 1001 has to be unlocked, which
    // PrepareStocked sees to. In the sending call the block comes first and the worker second.
    GetData<DataWorker>()->ObtainWork(1003);
    WorkerManager::Instance()->SendWorkerToBlock(1001, 1003, true);
    auto npc = std::make_shared<MarketNPC>(900, 2, false);
    npc->NpcType = kind;
    npc->ChatGroupID = chatGroup;
    npc->ItemNumber = 3;
    // Setting the status by hand puts the customer in the middle of a debate without playing the
    // steps that lead there.
    npc->DebateStatus = EDebateStatus::InDebate;
    return npc;
}

void DebateTrigger(Player& player) {
    AtHome(player);
    UITools::OpenWindow("UIDebateTrigger", Bargainer(MarketNPC::ENPCType::Picky, 1));
    player.Wait(6);
}

void DebateBuy(Player& player) {
    AtHome(player);
    UITools::OpenWindow("UIDebate", Bargainer(MarketNPC::ENPCType::Picky, 2));
    player.Wait(1);
}

void DebateSell(Player& player) {
    AtHome(player);
    UITools::OpenWindow("UIDebate", Bargainer(MarketNPC::ENPCType::Sell, 3));
    player.Wait(1);
}

void DebateGem(Player& player) {
    AtHome(player);
    UITools::OpenWindow("UIDebate", Bargainer(MarketNPC::ENPCType::Gem, 5));
    player.Wait(1);
}

// With loot the thief carries three of 1008014 and two of 1008024, goods that PrepareStocked also
// lays out on stalls 2 and 1. Without it he carries nothing, which is the case ThiefCaughtByCop
// shows.
std::shared_ptr<MarketNPC> Thief(bool loot) {
    auto npc = std::make_shared<MarketNPC>(901, 2, false);
    npc->NpcType = MarketNPC::ENPCType::Thief;
    if (loot) {
        npc->AddStallItem(1008014, 3);
        npc->AddStallItem(1008024, 2);
    }
    return npc;
}

void ThiefCaught(Player& player) {
    AtHome(player);
    UIThiefCaught::Open(Thief(true));
    player.Wait(1);
}

void ThiefCaughtByCop(Player& player) {
    AtHome(player);
    UIThiefCaughtByCop::Open(Thief(false));
    player.Wait(1);
}

void ThiefBanners(Player& player) {
    AtHome(player);
    const Ref<UIThiefTips> banners = UITools::GetWindow<UIThiefTips>();
    // Both banners are requested with no wait between them, so the window has the two at once when
    // time moves on.
    banners->RefreshForThiefSteal();
    banners->RefreshForThiefCaught();
    player.Wait(1);
}

/// Orders open, with an order for conches and two of them in the warehouse.
void PrepareOrders() {
    PrepareStocked();
    // Moves the save on from level 2003 to 2006, so it has to follow PrepareStocked. The player
    // record is written again afterwards to keep 2400 coins and 800 experience whatever this call
    // stores.
    SaveAtLevel(2006)();
    MarkAllGuidesDone();
    Preferences::SetString("STORAGE_DATA_PLAYER", R"({"Coins":2400,"Exp":800})");
    // Orders 0 and 1 fill the first two places, the third is empty, and the counter stands at 2,
    // the next unused number.
    Preferences::SetString("STORAGE_DATA_Order",
                           R"({"orderTasks":[{"orderGID":0,"TaskId":1006},{"orderGID":1,"TaskId":2003},null],)"
                           R"("orderGID":2,"lastCreateOrderTimeStamp":0,"orderLimitNum":2})");
}

void Orders(Player& player) {
    AtHome(player);
    UITools::GetWindow<UIExhibitionHall>()->Page()->SetContentGuidePosAndScale(Vec2(343, 490), Vec3(1));
    player.Wait(40);
}

void Order(Player& player) {
    AtHome(player);
    // In the save from PrepareOrders, 0 is both the place and the orderGID of the first order.
    UITools::OpenWindow("UIOrder", 0);
    player.Wait(1);
}

void OrderLock(Player& player) {
    AtHome(player);
    UITools::OpenWindow("UIOrderlock", std::vector<int>{2006, 3002});
    player.Wait(1);
}

/// The collection book at level 3.
void PrepareShop() {
    PrepareStocked();
    Preferences::SetString("STORAGE_DATA_COLLECTION", R"({"collectionLevel":3})");
}

void Shop(Player& player) {
    AtHome(player);
    UITools::OpenWindow<UISeatoolShop>();
    player.Wait(1);
}

/// The lamp bought a minute ago, and the compass, which the book does not yet allow, picked out.
void ShopInForce(Player& player) {
    AtHome(player);
    UITools::OpenWindow<UISeatoolShop>();
    player.Wait(0.5);
    // Buys through the data, not through a button in the window. The wait that follows lets 60
    // seconds of the purchase run off.
    GetData<DataSeatoolShop>()->Buy(2);
    player.Wait(60);
    SendMessage(SeaToolShopEvent::OnClickItem{.objectID = 2});
    player.Wait(1);
}

void ShopLocked(Player& player) {
    AtHome(player);
    UITools::OpenWindow<UISeatoolShop>();
    player.Wait(0.5);
    SendMessage(SeaToolShopEvent::OnClickItem{.objectID = 4});
    player.Wait(1);
}

void VideoSelect(Player& player) {
    AtHome(player);
    UITools::OpenWindow("UIVideoSelect");
    player.Wait(1);
}

void VideoPlaying(Player& player) {
    AtHome(player);
    UITools::OpenWindow("UIVideoSelect");
    player.Wait(0.5);
    player.Tap("UIVideoSelect/VideoOne");
    player.Wait(4);
}

}  // namespace

GALLERY_SHOT("UIVideoSelect", VideoSelect, {.prepareSave = PrepareStocked});
GALLERY_SHOT("UIVideoPlayer", VideoPlaying, {.prepareSave = PrepareStocked});
GALLERY_SHOT("UISeatoolShop", Shop, {.prepareSave = PrepareStocked});
// Of the three shop shots only this one goes through PrepareShop and so sets the collection level.
GALLERY_SHOT("UISeatoolShop_in_force", ShopInForce, {.prepareSave = PrepareShop});
GALLERY_SHOT("UISeatoolShop_locked", ShopLocked, {.prepareSave = PrepareStocked});
GALLERY_SHOT("hall_orders", Orders, {.prepareSave = PrepareOrders});
GALLERY_SHOT("UIOrder", Order, {.prepareSave = PrepareOrders});
GALLERY_SHOT("UIOrderlock", OrderLock, {.prepareSave = PrepareOrders});
GALLERY_SHOT("UIThiefCaught", ThiefCaught, {.prepareSave = PrepareStocked});
GALLERY_SHOT("UIThiefCaughtByCop_nothing", ThiefCaughtByCop, {.prepareSave = PrepareStocked});
GALLERY_SHOT("UIThiefTips", ThiefBanners, {.prepareSave = PrepareStocked});
GALLERY_SHOT("UIDebateTrigger", DebateTrigger, {.prepareSave = PrepareStocked});
GALLERY_SHOT("UIDebate", DebateBuy, {.prepareSave = PrepareStocked});
GALLERY_SHOT("UIDebate_sell", DebateSell, {.prepareSave = PrepareStocked});
GALLERY_SHOT("UIDebate_gem", DebateGem, {.prepareSave = PrepareStocked});

}  // namespace tide

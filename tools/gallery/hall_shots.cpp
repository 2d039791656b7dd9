#include <fmt/format.h>

#include "gallery/shot.h"
#include "hall/area/ui_build.h"
#include "hall/booth/ui_level_up.h"
#include "hall/page/pinch_zoom.h"
#include "hall/page/ui_hall_page.h"
#include "hall/ui_exhibition_hall.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "ui/guide/newbie_guide_type.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

/// Two blocks open, goods on four stalls, coins waiting at two.
void PrepareMarket() {
    SaveAtLevel(2003)();
    Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                           R"({"unlockedMarketBlock":[1001,1002],)"
                           R"("stallLevel":{"1":2,"2":3,"3":1,"4":1,"5":1,"6":1},)"
                           R"("allStallItems":{"1":{"ItemId":1008024,"ItemNum":8},"2":{"ItemId":1008014,"ItemNum":12},)"
                           R"("3":{"ItemId":1008054,"ItemNum":5},"5":{"ItemId":1008094,"ItemNum":2}},)"
                           R"("stallCoins":{"2":40,"3":12},"stallCoinCount":{"2":4,"3":1}})");
    Preferences::SetString("STORAGE_DATA_PLAYER", R"({"Coins":2400,"Exp":800})");
}

void Market(Player& player) {
    StartGame(player);
    AwaitHall(player);
    player.Wait(24);
}

/// The hall as a new player first sees it: the plot of the first block by the entrance.
void FirstVisit(Player& player) {
    StartGame(player);
    AwaitHall(player);
    player.Wait(3);
}

/// A stall picked out, with its buttons.
void Selected(Player& player) {
    StartGame(player);
    AwaitHall(player);
    player.Wait(1);
    player.Tap("Booth_2/BoothClick");
    UITools::GetWindow<UIExhibitionHall>()->ShowExpAnim(player.Find("Booth_3")->Position(), 12);
    player.Wait(0.4);
}

/// The guide that builds the first block.
void UnlockGuide(Player& player) {
    StartGame(player);
    AwaitHall(player);
    player.Wait(2);
}

void PrepareUnlockGuide() {
    SaveAtLevel(1003)();
    Preferences::Remove(NameOf(NewbieGuideType::UnlockBooth));
    Preferences::Remove(NameOf(NewbieGuideType::ExhibitGoods));
}

/// The stocking guide at its second step: the stall picked out with its buttons, the guide's words below.
void StockGuide(Player& player) {
    StartGame(player);
    AwaitHall(player);
    AwaitGuideStep(player);
    FollowGuideStep(player);
    AwaitGuideStep(player);
    player.Wait(0.5);
}

void PrepareStockGuide() {
    SaveAtLevel(1003)();
    Preferences::Remove(NameOf(NewbieGuideType::ExhibitGoods));
    Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                           R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1}})");
    Preferences::SetString("STORAGE_DATA_FishMarket", R"({"StoreItems":{"100801":2,"100802":1}})");
}

/// After the free upgrade the guide asks for more goods on the stocked stall.
void RestockGuide(Player& player) {
    StartGame(player);
    AwaitHall(player);
    for (int step = 0; step < 4; ++step) FollowGuideStep(player);
    AwaitGuideStep(player);
    player.Wait(0.5);
}

void PrepareRestockGuide() {
    SaveAtLevel(2003)();
    Preferences::Remove(NameOf(NewbieGuideType::UpgradeBooth));
    Preferences::Remove(NameOf(NewbieGuideType::ExhibitGoodsAgain));
    Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                           R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1},)"
                           R"("allStallItems":{"2":{"ItemId":1008014,"ItemNum":6}}})");
    Preferences::SetString("STORAGE_DATA_FishMarket", R"({"StoreItems":{"100801":5}})");
    Preferences::SetString("STORAGE_DATA_PLAYER",
                           fmt::format(R"({{"Coins":50,"FunctionUnlockRecord":{}}})", EveryFeatureAnnounced()));
}

/// The first customer walks up to the stocked stall while the view pans to meet it.
void CustomerGuide(Player& player) {
    StartGame(player);
    AwaitHall(player);
    AwaitGuideStep(player);
    player.Wait(1.5);
}

/// The first sale's coins wait to be collected.
void CashGuide(Player& player) {
    StartGame(player);
    AwaitHall(player);
    AwaitGuideStep(player);
    FollowGuideStep(player);
    AwaitGuideStep(player);
    player.Wait(0.5);
}

void PrepareCustomerGuide() {
    SaveAtLevel(1003)();
    Preferences::Remove(NameOf(NewbieGuideType::Consume));
    Preferences::Remove(NameOf(NewbieGuideType::GetCash));
    Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                           R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1},)"
                           R"("allStallItems":{"2":{"ItemId":1008014,"ItemNum":2}}})");
}

/// The whole floor plan, zoomed out as far as it goes.
void Overview(Player& player) {
    StartGame(player);
    AwaitHall(player);
    const Ref<UIHallPage> page = UITools::GetWindow<UIExhibitionHall>()->Page();
    page->SetContentGuidePosAndScale(Vec2(0), Vec3(page->Zoom()->ZoomMin()));
    player.Wait(8);
}

void Build(Player& player) {
    StartGame(player);
    AwaitHall(player);
    UITools::OpenWindow<UIBuild>(1003);
    player.Wait(1);
}

void LevelUp(Player& player) {
    StartGame(player);
    AwaitHall(player);
    UITools::OpenWindow<UILevelUp>(2);
    player.Wait(1);
}

}  // namespace

GALLERY_SHOT("hall", Market, {.prepareSave = PrepareMarket});
GALLERY_SHOT("hall_selected", Selected, {.prepareSave = PrepareMarket});
GALLERY_SHOT("hall_guide_unlock", UnlockGuide, {.prepareSave = PrepareUnlockGuide});
GALLERY_SHOT("hall_guide_stock", StockGuide, {.prepareSave = PrepareStockGuide});
GALLERY_SHOT("hall_guide_restock", RestockGuide, {.prepareSave = PrepareRestockGuide});
GALLERY_SHOT("hall_guide_customer", CustomerGuide, {.prepareSave = PrepareCustomerGuide});
GALLERY_SHOT("hall_guide_cash", CashGuide, {.prepareSave = PrepareCustomerGuide});
GALLERY_SHOT("hall_first", FirstVisit, {.prepareSave = SaveAtLevel(1003)});
GALLERY_SHOT("hall_overview", Overview, {.prepareSave = PrepareMarket});
GALLERY_SHOT("hall_overview_new", Overview, {.prepareSave = SaveAtLevel(1003)});
GALLERY_SHOT("UIBuild", Build, {.prepareSave = PrepareMarket});
GALLERY_SHOT("UILevelUp", LevelUp, {.prepareSave = PrepareMarket});

}  // namespace tide

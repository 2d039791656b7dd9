#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "framework/events/event_manager.h"
#include "gallery/shot.h"
#include "publisher/offers/home_ad_event.h"
#include "support/game.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

void Announcements(Player& player) {
    AwaitHome(player);
    player.Tap("UIHome/BtnNotice");
    player.Wait(0.8);
}

void AnnouncementsSecond(Player& player) {
    Announcements(player);
    player.Tap(Target::Caption("欢迎登岛"));
    player.Wait(0.6);
}

void Notice(Player& player) {
    AwaitHome(player);
    UITools::OpenWindow("UINotice");
    player.Wait(0.6);
}

void NewVersion(Player& player) {
    AwaitHome(player);
    UITools::OpenWindow("UINewVersion");
    player.Wait(0.6);
}

void HomeOffers(Player& player) {
    AwaitHome(player);
    for (const AdType type : {AdType::AddCoin, AdType::AddDiamond, AdType::AddCustomer})
        SendMessage(HomeAdShowEvent{type});
    SendMessage(AddCustomerEvent{});
    player.Wait(1.5);
}

template <const char* window>
void Offer(Player& player) {
    AwaitHome(player);
    UITools::OpenWindow(window);
    player.Wait(0.6);
}

constexpr char kCoin[] = "UIHomeAddCoin";
constexpr char kCustomer[] = "UIHomeAddCustomerAd";
constexpr char kDiamond[] = "UIHomeGetDiamondAd";

void Settings(Player& player) {
    AwaitHome(player);
    player.Tap("UIHome/BtnSetting");
    player.Wait(0.6);
}

void GiftCode(Player& player) {
    Settings(player);
    player.Tap("UISetting/BtnExchage");
    player.Type("UISetting/exInputField", "HELLO");
    player.Tap("UISetting/exButton");
    player.Wait(1.5);
}

void Privacy(Player& player) {
    Settings(player);
    player.Tap("UISetting/BtnPrivacy");
    player.Wait(0.6);
}

template <const char* link>
void PrivacyPage(Player& player) {
    Privacy(player);
    player.Tap(link);
    player.Wait(1);
}

constexpr char kPolicy[] = "UIPIPL/LinkPolicy";
constexpr char kCollection[] = "UIPIPL/LinkCollection";
constexpr char kQuery[] = "UIPIPL/LinkQuery";
constexpr char kAccount[] = "UIPIPL/LinkAccount";
constexpr char kAds[] = "UIPIPL/LinkAds";
constexpr char kDelete[] = "UIPIPL/LinkDelete";

void DeleteAgreed(Player& player) {
    PrivacyPage<kDelete>(player);
    player.Tap("UIPIPL/AgreeToggle");
    player.Wait(0.3);
}

}  // namespace

GALLERY_SHOT("UISetting_code", GiftCode, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIPIPL", Privacy, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIPIPL_policy", PrivacyPage<kPolicy>, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIPIPL_collection", PrivacyPage<kCollection>, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIPIPL_query", PrivacyPage<kQuery>, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIPIPL_account", PrivacyPage<kAccount>, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIPIPL_ads", PrivacyPage<kAds>, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIPIPL_delete", PrivacyPage<kDelete>, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIPIPL_delete_agreed", DeleteAgreed, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIHome_offers", HomeOffers, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIHomeAddCoin", Offer<kCoin>, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIHomeAddCustomerAd", Offer<kCustomer>, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIHomeGetDiamondAd", Offer<kDiamond>, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIAnnouncement", Announcements, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIAnnouncement_second", AnnouncementsSecond, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UINotice", Notice, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UINewVersion", NewVersion, {.prepareSave = SaveAtLevel(1004)});

}  // namespace tide

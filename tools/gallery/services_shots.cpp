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

}  // namespace

GALLERY_SHOT("UIHome_offers", HomeOffers, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIHomeAddCoin", Offer<kCoin>, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIHomeAddCustomerAd", Offer<kCustomer>, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIHomeGetDiamondAd", Offer<kDiamond>, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIAnnouncement", Announcements, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIAnnouncement_second", AnnouncementsSecond, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UINotice", Notice, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UINewVersion", NewVersion, {.prepareSave = SaveAtLevel(1004)});

}  // namespace tide

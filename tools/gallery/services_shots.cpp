/*
 * Registers the pictures of the home's service windows: announcements, settings, privacy pages,
 * offers, developer tools and a few panels made straight from their templates. Nearly all begin
 * with AwaitHome and then tap, open a window by name or send an event, with a short wait for it to
 * settle. Deeper screens are reached by calling the function of the screen before, as DeleteAgreed
 * goes through PrivacyPage, Privacy and Settings, so a change to an early step carries into the
 * later pictures. The test beach is the exception and runs in a scene of its own.
 */
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "devtools/scenes/test_scenes.h"
#include "engine/assets/asset.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/events/event_manager.h"
#include "gallery/shot.h"
#include "level/entities/entity_pickup_object.h"
#include "publisher/compliance/ui_idfa_tips.h"
#include "publisher/compliance/ui_rate_panel.h"
#include "publisher/offers/home_ad_event.h"
#include "support/game.h"
#include "ui/tips/tips_panels.h"
#include "ui/tips/ui_tips.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

void Announcements(Player& player) {
    AwaitHome(player);
    player.Tap("UIHome/BtnNotice");
    player.Wait(0.8);
}

// Finds the entry by its visible caption, so this shot depends on an announcement with exactly
// that title.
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

// Awaits the home before sending anything, so that it is there to receive the events. One show
// event goes out for each of the three offer types, followed by the customer event, and a single
// wait covers them all.
void HomeOffers(Player& player) {
    AwaitHome(player);
    for (const AdType type : {AdType::AddCoin, AdType::AddDiamond, AdType::AddCustomer})
        SendMessage(HomeAdShowEvent{type});
    SendMessage(AddCustomerEvent{});
    player.Wait(1.5);
}

// The window's name is a template argument because a Shot holds a plain function pointer, which
// leaves no room for captured data.
template <const char* window>
void Offer(Player& player) {
    AwaitHome(player);
    UITools::OpenWindow(window);
    player.Wait(0.6);
}

// Named arrays are needed here: a string literal cannot be a template argument of pointer type,
// while the address of a constexpr array at namespace scope can.
constexpr char kCoin[] = "UIHomeAddCoin";
constexpr char kCustomer[] = "UIHomeAddCustomerAd";
constexpr char kDiamond[] = "UIHomeGetDiamondAd";

void Settings(Player& player) {
    AwaitHome(player);
    player.Tap("UIHome/BtnSetting");
    player.Wait(0.6);
}

// Submits a fixed code and waits longer than the plain window shots, so that the answer to it is
// in the picture.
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

// Here the argument is the path of the link to tap in the privacy window, not a window's name.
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

// Stops once the box is ticked; nothing after it is tapped, so no deletion is requested.
void DeleteAgreed(Player& player) {
    PrivacyPage<kDelete>(player);
    player.Tap("UIPIPL/AgreeToggle");
    player.Wait(0.3);
}

// Its registration turns on developerMode, as does that of Console, for the tools they tap.
void GM(Player& player) {
    AwaitHome(player);
    player.Tap("UIHome/BtnGM");
    player.Wait(0.6);
    player.Tap("UIGM/BtnShowFPS");
    player.Wait(1.2);
}

void Console(Player& player) {
    AwaitHome(player);
    player.Tap(Target::Caption("X"));
    player.Wait(0.2);
    player.Tap(Target::Caption("应用详情"));
    player.Wait(0.2);
}

// Built and left unwired: these show only here.
void Agreement(Player& player) {
    AwaitHome(player);
    LoadAsset<Template>("UIPanel/UIAgreementMain")->Instantiate(player.Find("UIHome"));
    player.Wait(0.6);
}

// The order of the taps matters: the first refusal leads on to the step that holds the second
// button.
void AgreementLastStep(Player& player) {
    Agreement(player);
    player.Tap("btnRefuse1");
    player.Tap("btnRefuse2");
    player.Wait(0.3);
}

// Instantiated without a parent, unlike the agreement, which is hung under UIHome.
void RatePanel(Player& player) {
    AwaitHome(player);
    LoadAsset<Template>("UIPanel/UIRatePanel")->Instantiate();
    player.Wait(0.3);
    player.Tap("Star4");
    player.Wait(0.5);
}

void TrackingReward(Player& player) {
    AwaitHome(player);
    UITips::Section<TipsPanels>()->ShowIDFAReward();
    player.Wait(0.6);
}

// The node is looked up afresh at each check. IsReady is tested first, and the short circuit keeps
// PickItem from being used before the beach is ready. Space is pressed after that, once the shell
// has its avatar.
void TestBeachScene(Player& player) {
    const auto beach = [] { return Scene::FindNode("TestBeach")->Get<TestBeach>(); };
    player.WaitUntil([&] { return beach()->IsReady() && beach()->PickItem()->IsPrepareAvatar(); }, "the shell", 30);
    player.Wait(0.5);
    player.PressKey(Key::Space);
    player.Wait(0.6);
}

}  // namespace

GALLERY_SHOT("test_beach", TestBeachScene, {.scene = "Scene/TestBeach", .developerMode = true});
GALLERY_SHOT("agreement", Agreement, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("agreement_last", AgreementLastStep, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("rate_panel", RatePanel, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("tracking_reward", TrackingReward, {.prepareSave = SaveAtLevel(1004)});
// Designated initialisers have to follow the order in which PlayerOptions declares its fields, so
// developerMode stands before prepareSave.
GALLERY_SHOT("UIGM", GM, {.developerMode = true, .prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("console", Console, {.developerMode = true, .prepareSave = SaveAtLevel(1004)});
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

/*
 * Supplies the load requests of the banner and full-screen modules, and changes their handlers
 * where they differ from the base. Each `Prepare` runs after the base has bound its handlers and
 * before the load starts, so what it assigns here wins.
 */
#include "publisher/ads/idle_ad_managers.h"

#include "data/player_event.h"
#include "framework/events/event_manager.h"
#include "platform/display.h"
#include "publisher/sdk/marlow_sdk_utils.h"

namespace tide {
namespace {

constexpr int kSideways = 2;

AdRequest FullScreenRequest() {
    const Ref<MarlowSdkUtils> bridge = MarlowSdkUtils::Instance();
    return {.androidUnitId = bridge->FullScreenGroupId_Android,
            .iosUnitId = bridge->FullScreenGroupId_IOS,
            .orientation = kSideways,
            .expectSize = {1080, 1920}};
}

}  // namespace

AdRequest BannerAdManager::Prepare(AdEvents& events) {
    // Replaces the base's handler, so a banner neither reports a show nor turns the sound off.
    events.shown = Bind(this, [this] { Log("shown"); });
    events.closed = Bind(this, [this] {
        OnClose();
        SendMessage(RefreshUIEvent::RefreshBottomBtns{.isShowBanner = false});
    });
    const Ref<MarlowSdkUtils> bridge = MarlowSdkUtils::Instance();
    // The strip is 8/9 of the screen's width and 6.4 times as wide as high: a width of 1080 gives
    // about 960 by 150.
    const double width = Display::Size().x * 0.8888888888888888;
    return {.androidUnitId = bridge->BannerAdGroupId_Android,
            .iosUnitId = bridge->BannerAdGroupId_IOS,
            .orientation = kSideways,
            .expectSize = {ToInt(width), ToInt(width / 6.4)}};
}

void InterstitialAdManager::ShowIfReady() {
    // Names the base because this class's own override always returns false.
    if (!AdsBase::ShowMediationAd()) Log("ShowInterstitialAd  NotReady");
}

AdRequest InterstitialAdManager::Prepare(AdEvents& events) {
    events.videoComplete = events.closed;

    return FullScreenRequest();
}

AdRequest FullScreenAdManager::Prepare(AdEvents& events) {
    Report(events);
    return FullScreenRequest();
}

}  // namespace tide

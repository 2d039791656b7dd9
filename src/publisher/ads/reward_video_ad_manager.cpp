/*
 * Adds analytics to the ad cycle of the base: the request, the load's result and the end of the
 * show are each reported, and the base's handling then goes on. Load and show failures are also
 * sent out as a message for the player's tip, once the event bus exists.
 */
#include "publisher/ads/reward_video_ad_manager.h"

#include "data/player_event.h"
#include "framework/events/event_manager.h"
#include "platform/display.h"
#include "platform/format.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "publisher/sdk/marlow_sdk_utils.h"

namespace tide {
namespace {

constexpr std::string_view kLoadedCode = "2000";

void RecordForTip(const SdkError& error) {
    // The first load starts with the SDK, before the bus exists.
    if (EventManager::Exists()) SendMessage(PlayerEvent::FailedGetAdTip{error.code, error.message});
}

}  // namespace

void ReportedVideoAd::Report(AdEvents& events) {
    // Takes the place of the base's close handler, so it has to call `OnClose` itself or the
    // caller would never be answered.
    events.closed = Bind(this, [this] {
        ReportShowEnd("成功");
        OnClose();
    });
    MarlowSdkUtilsReporterCommon::marlow_game_request(m_adType);
}

void ReportedVideoAd::OnLoadSuc() {
    MarlowSdkUtilsReporterCommon::marlow_game_send(m_adType, kLoadedCode, "");
}

void ReportedVideoAd::OnLoadCached() {
    OnLoadSuc();
    AdsBase::OnLoadCached();
}

void ReportedVideoAd::OnLoadFail(const SdkError& error) {
    MarlowSdkUtilsReporterCommon::marlow_game_send(m_adType, ToText(error.code), error.message);
    RecordForTip(error);
    AdsBase::OnLoadFail(error);
}

void ReportedVideoAd::OnShowFailed(const SdkError& error) {
    ReportShowEnd("失败");
    RecordForTip(error);
    Log(Format("show failed: code={0}, message={1}", error.code, error.message));
    // No close follows a show that never began, and the caller is waiting.
    OnClose();
}

AdRequest RewardVideoAdManager::Prepare(AdEvents& events) {
    Report(events);
    const Ref<MarlowSdkUtils> bridge = MarlowSdkUtils::Instance();
    // Orientation is 1 for an upright or square screen and 2 for a wide one: 1080x1920 gives 1.
    return {bridge->RewardGroupId_Android, bridge->RewardGroupId_IOS, Display::Size().y >= Display::Size().x ? 1 : 2};
}

}  // namespace tide

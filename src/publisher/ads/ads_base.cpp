/*
 * Runs the life of one ad at a time: load, wait, show, close, and load again. The SDK's events
 * drive it through the handlers bound in `PreLoad`, and `OnClose` is where a show ends, whether it
 * played or could not start. The description given to `ShowAd` is kept, since the reports made
 * during the show read their slots from it.
 */
#include "publisher/ads/ads_base.h"

#include "platform/log.h"
#include "platform/parse.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "publisher/sdk/marlow_sdk_utils.h"
#include "publisher/sdk/unit_thread_util.h"

namespace tide {

AdDescription AdsBase::GetDestcriptions(std::string_view description) {
    AdDescription slots;
    const std::vector<std::string_view> pieces = Split(description, '|');
    // Missing pieces stay empty and extra ones are dropped: "a|b" fills slots 0 and 1 and leaves
    // the other four empty.
    for (std::size_t i = 0; i < std::min(slots.size(), pieces.size()); ++i) slots[i] = pieces[i];
    return slots;
}

void AdsBase::OnInit() {
    RegisterEvents();
    PreLoad();
}

void AdsBase::OnShutdown() {
    UnRegisterEvents();
    OnDispose();
}

void AdsBase::ShowAd(Callback<bool, bool> callback, std::string_view description) {
    m_description = GetDestcriptions(description);
    m_callback = std::move(callback);
    m_isShowing = true;
    m_isJumpLink = m_isRewarded = false;
    // Availability is used up by the attempt. If no ad can start, `OnClose` runs at once, so the
    // caller still gets its answer, (false, false), and a new load begins.
    if (!std::exchange(m_isAvailable, false) || !ShowMediationAd()) OnClose();
}

bool AdsBase::ShowMediationAd() {
    if (!m_ad || !m_ad->IsReady()) return false;
    m_ad->Show();
    return true;
}

void AdsBase::OnLoadCached() {
    m_curRetryCount = 0;
    m_isAvailable = true;
}

void AdsBase::OnLoadFail(const SdkError& error) {
    Log(fmt::format("failed: code={}, message={}", error.code, error.message));
    OnDispose();
    // With a `retryCount` of 3, failures 1 to 3 each queue another load and the 4th gives up. A
    // cached ad sets the count back to 0.
    if (retryCount != kUnlimited && ++m_curRetryCount > retryCount) return;
    UnitThreadUtil::QueueOnMainThread(Bind(this, &AdsBase::PreLoad), retryTime);
}

void AdsBase::OnShow() {
    const AdDescription& slots = m_description;
    MarlowSdkUtilsReporterCommon::marlow_game_show(slots[0], slots[1], slots[2], slots[3], slots[4]);
    MarlowSdkUtils::SetAudio(false);
}

void AdsBase::OnClick() {
    MarlowSdkUtilsReporterCommon::marlow_game_button_click(m_description[0], m_description[1], m_description[2]);
    m_isJumpLink = true;
}

void AdsBase::OnClose() {
    // Must come before `PreLoad`, which does nothing while an ad is held.
    OnDispose();
    PreLoad();
    // Cleared before the call, which may ask for the next show.
    m_isShowing = false;
    // Callback and flags are taken out before the call, so a show that it starts can set its own
    // without having them wiped afterwards.
    std::exchange(m_callback, nullptr)(std::exchange(m_isRewarded, false), std::exchange(m_isJumpLink, false));
}

void AdsBase::PreLoad() {
    Log("PreLoad");
    // A retry that comes late must not replace an ad that is loading or playing.
    if (m_ad) return;
    m_ad = PublisherSdk::Current()->CreateAd(m_kind);
    m_ad->events = {.loaded = Bind(this, &AdsBase::OnLoadSuc),
                    .cached = Bind(this, &AdsBase::OnLoadCached),
                    .loadError = Bind(this, &AdsBase::OnLoadFail),
                    .shown = Bind(this, &AdsBase::OnShow),
                    .closed = Bind(this, &AdsBase::OnClose),
                    .rewardVerified = Bind(this, &AdsBase::OnRewardVerify),
                    .videoError = Bind(this, &AdsBase::OnVideoError),
                    .clicked = Bind(this, &AdsBase::OnClick),
                    .showFailed = Bind(this, &AdsBase::OnShowFailed),
                    .skipped = Bind(this, &AdsBase::OnSkip)};
    // `Prepare` gets the ad's own handlers and runs before `Load`, so its changes are in place
    // when the first event comes.
    m_ad->Load(Prepare(m_ad->events));
}

void AdsBase::OnDispose() {
    m_isAvailable = false;
    if (m_ad) m_ad->Dispose();
    Retire(std::move(m_ad));
}

void AdsBase::ReportShowEnd(std::string_view result) const {
    MarlowSdkUtilsReporterCommon::marlow_game_show_end(m_description[0], m_description[1], m_description[2], result);
}

void AdsBase::Log(std::string_view text) const {
    tide::Log::Info("AdsBase Log {}: {}", m_moduleName, text);
}

}  // namespace tide

/*
 * Passes the game's requests for login, ads and feedback on to the SDK bridge, which OnCreate
 * builds on its own node. OnCreate has to come first: Initialize starts nothing without a bridge,
 * and the login and user queries go through m_marlowSdkUtils. A request for a rewarded video is
 * either answered at once or handed to the bridge, and then CompleteVideo answers it. Rewarded
 * videos and interstitials share one allowance for forced reloads, which SpendReload takes and
 * OnUpdate gives back.
 */
#include "publisher/sdk/sdk_manager.h"

#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/core/guard.h"
#include "framework/events/event_manager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "publisher/ads/idle_ad_managers.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "publisher/sdk/global_config.h"
#include "publisher/sdk/marlow_sdk_utils.h"
#include "publisher/sdk/sdk_util.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

using SDKModule = MarlowSdkUtils::SDKModule;

/// Saves of this version never see banners.
constexpr int kAdFreeVersion = 10112;

void TellNoVideo() {
    UITools::ShowFailedGetAdTips();
    Log::Warning("ShowRewardVideo 激励视频广告没准备好！");
}

// The caller hears only whether the reward was earned; the tap is just logged. The watch count and
// time are updated even for a video that earned nothing, which ends with the same tip as a missing
// one.
void CompleteVideo(const Callback<bool>& callback, bool rewarded, bool clicked) {
    Log::Info("The video has ended: rewarded={}, clicked={}", rewarded, clicked);
    Guarded("A video's callback", [&] { callback(rewarded); });
    SendMessage(PlayerEvent::AddWatchingRewardAdTimes{});
    const Ref<DataRuntime> runtime = GetData<DataRuntime>();
    runtime->RefreshAdWatchingTime();
    if (FsmManager::Exists() && FsmManager::Instance()->IsInGame()) ++runtime->AdTimesInGameWorld;
    if (!rewarded) TellNoVideo();
}

bool AreBannersAllowed() {
    const int version = GetData<DataPlayer>()->FirstStorageVersion;
    if (GlobalConfig::EnableBanner && version != kAdFreeVersion) return true;
    Log::Info("用户版本= {}", version);
    Log::Info("广告开关关闭或者用户版本问题");
    return false;
}

// GetModule may give null, so CloseBannerAd tests the result before it removes anything.
Ref<BannerAdManager> Banner() {
    return MarlowSdkUtils::GetModule(SDKModule::BannerAd).As<BannerAdManager>();
}

void OnAntiAddiction(int code, bool isExit, const std::string& message) {
    Log::Info("AntiAddictionManager: OnAntiAddiction(), errorcode={}, isexit={}, msgstring={}", code, isExit, message);
    if (message.empty()) return;
    Log::Info("防沉迷弹窗展示::{},{},{}", code, isExit, message);
    // Passed for both of the dialog's actions, so that either one quits when isExit is set.
    // Otherwise both are empty.
    const Callback<> action = isExit ? Callback<>(&System::RequestQuit) : Callback<>();
    UITools::ShowDialog(message, action, action);
}

}  // namespace

void SDKManager::OnCreate(const std::any& createParam) {
    // Throws std::bad_any_cast unless the parameter holds exactly a bool; an int will not do.
    IsGM = std::any_cast<bool>(createParam);
    m_cdTimer.Kill();
    m_marlowSdkUtils = Node::Create("MarlowSdk_CN")->Add<MarlowSdkUtils>();
    m_marlowSdkUtils->RewardGroupId_IOS = SDKUtil::GetRewardAdIDByChannelType(SDKUtil::ESDKChannelType::appstore);
    // The channel is "none" until SDKUtil::Initialize has read it, and the shared ad unit would be
    // taken then, so that routine has to finish before this runs.
    m_marlowSdkUtils->RewardGroupId_Android = SDKUtil::GetRewardAdIDByChannelType(SDKUtil::CurrentChannelType());
    Log::Info("channelid: {} adid: {}", ChannelType(), m_marlowSdkUtils->RewardGroupId_Android);
    m_marlowSdkUtils->OnSdkAntiAddiction.Add(&OnAntiAddiction);
}

void SDKManager::OnUpdate() {
    if (m_cdTimer.Update(Clock::Delta())) m_canLoad = true;
}

void SDKManager::Initialize() {
    MarlowSdkUtilsReporterCommon::marlow_game_init(3, "初始化sdk", 0, "");
    MarlowSdkUtils::Initialize();
}

bool SDKManager::IsSdkInitFinished() const {
    return m_marlowSdkUtils->IsSdkInitFinished;
}

void SDKManager::SDKAccoutLoginIn(Callback<bool, int> result) {
    const auto succeeded = [this, result](const SdkUser& user, LoginMode mode) {
        // The token is left out on purpose, as SdkUser forbids logging it.
        Log::Info("Login: mode={}, openId={}, verified={}, adult={}", static_cast<int>(mode), user.openId,
                  user.verified, user.adult);
        result(true, 1);
        m_isLoginIn = true;
    };
    // Only the success handler is bound to this manager, because it writes m_isLoginIn. The
    // failure handler needs nothing but its own copy of the result callback.
    m_marlowSdkUtils->AccountLogin(Bind(this, succeeded), [result](const SdkError& error, LoginMode mode) {
        Log::Error("Login failed: code={}, message={}, mode={}", error.code, error.message, static_cast<int>(mode));
        result(false, error.code);
    });
}

void SDKManager::PlayAd(Callback<bool> callback, std::string_view description) {
    // Skipping ads grants the reward at once, with no click reported and no view counted.
    if (GetData<DataRuntime>()->isSkipAd) return callback(true);
    const AdDescription slots = AdsBase::GetDestcriptions(description);
    // Reported before availability is known, so taps that find no video count as well.
    MarlowSdkUtilsReporterCommon::marlow_game_buttonclick(slots[0], slots[1], slots[2]);

    // A double tap: the video of the first is playing, and a reload would cut it short.
    const Ref<AdsBase> module = MarlowSdkUtils::GetModule(SDKModule::RewardVideo);
    if (module && module->IsShowing()) return callback(false);

    if (MarlowSdkUtils::IsRewardVideoAvailable()) {
        // Holds its own copy of the callback, since the video closes long after this method has
        // returned.
        const auto complete = [callback](bool rewarded, bool clicked) { CompleteVideo(callback, rewarded, clicked); };
        return MarlowSdkUtils::ShowRewardVideo(complete, description);
    }
    callback(false);
    // The player's tap doubles as a retry. Of two failed taps one second apart, the first forces a
    // reload and the second only shows the tip.
    if (SpendReload()) MarlowSdkUtils::ReloadRewardVideo();
    TellNoVideo();
}

void SDKManager::PlayBannerAd(Callback<bool> callback) {
    if (!AreBannersAllowed()) return;
    const bool available = MarlowSdkUtils::IsAvailable(SDKModule::BannerAd);
    if (available) {
        Banner()->ShowIfReady();
    } else {
        Log::Info("banner 没有准备好");
    }
    // Tells whether a banner was available, and so also answers false when none was ready.
    callback(available);
}

void SDKManager::CloseBannerAd() {
    if (AreBannersAllowed() && Banner()) Banner()->Remove();
}

// The callback gets true as soon as the ad has been asked to show, not when it closes, so callers
// must not take it as the end of the ad.
void SDKManager::PlayInterstitialAd(Callback<bool> callback) {
    if (!GlobalConfig::EnableInterstitial) {
        Log::Info("插屏开关未开启");
        return callback(false);
    }
    if (MarlowSdkUtils::IsAvailable(SDKModule::FullScreenAd)) {
        GetData<DataRuntime>()->RefreshAdWatchingTime();
        MarlowSdkUtils::ShowInterstitialAd();
        return callback(true);
    }
    if (SpendReload()) MarlowSdkUtils::ReloadInterstitialAd();
    callback(false);
    Log::Info("Interstitial 插屏广告没准备好！");
}

void SDKManager::RefreshAdAbTest() {
    m_marlowSdkUtils->InitAbTest();
}

std::string SDKManager::ChannelType() const {
    return SDKUtil::GetChannelName();
}

std::string SDKManager::GetOpenUdid() const {
    return MarlowSdkUtils::GetOpenUdid();
}

std::string SDKManager::GetUserid() const {
    // The user is missing until a login has succeeded, hence the empty string.
    return m_marlowSdkUtils->GetUser() ? m_marlowSdkUtils->GetUser()->openId : "";
}

void SDKManager::OpenUserFeedback() {
    PublisherSdk::Current()->OpenFeedback(
        [] { Log::Info("反馈系统打开成功"); },
        [](const SdkError& error) { Log::Warning("反馈系统打开失败: code={},msg={}", error.code, error.message); },
        [](bool sent) { Log::Info("反馈系统关闭,用户反馈成功: {}", sent); });
}

void SDKManager::InAppRating() {
    MarlowSdkUtils::InAppRating();
}

void SDKManager::InitCrashReporter() {
    // The GM flag serves as the reporter's debug mode, so OnCreate must have set it before.
    PublisherSdk::Current()->StartCrashReporter(Settings::Get("sdk.crash_app_id"), IsGM);
}

bool SDKManager::SpendReload() {
    // Reads the allowance and takes it in one step. A refused call returns before the timer is
    // reset, so repeated tries during the three seconds do not lengthen the wait.
    if (!std::exchange(m_canLoad, false)) return false;
    m_cdTimer.Reset();
    return true;
}

}  // namespace tide

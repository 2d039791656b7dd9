/*
 * Connects the game to the publisher's SDK and to the ad modules. Init hooks the account callbacks
 * and starts the SDK; on success, InitSuccess stores the reported identifiers and OnSdkInitFinish
 * builds the modules, starts a real-name check and tells the listeners. The ad methods all go
 * through GetModule, which finds nothing until then, and OnDestroy empties the same map. Logins
 * run through callbacks that AskAccount stores and the hooked handlers call.
 */
#include "publisher/sdk/marlow_sdk_utils.h"

#include <nlohmann/json.hpp>

#include "engine/core/guard.h"
#include "framework/audio/audio_manager.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/slot.h"
#include "platform/system.h"
#include "publisher/ads/idle_ad_managers.h"
#include "publisher/ads/reward_video_ad_manager.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "publisher/compliance/globle_anti_addiction_ui.h"
#include "publisher/sdk/global_config.h"

namespace tide {
namespace {

Slot<MarlowSdkUtils::Identifiers> g_ids;

void FetchEnvironment() {
    const std::string url = Settings::Get("hosts.environment") + "/online/Quenda/environment.php?channel=appstore";
    Http::Send({.url = url}, [](const HttpResponse& response) {
        if (!response.Ok()) Log::Warning("{}", response.error);
        // After a failed request the empty text is parsed instead, which gives a discarded value,
        // so the switch ends up off rather than keeping an earlier value.
        const auto reply = nlohmann::json::parse(response.Ok() ? response.body : "", nullptr, false);
        // Only the JSON boolean true turns it on; the number 1 or the string "true" does not.
        GlobalConfig::EnableIdfaTips() = reply.contains("enable_tips") && reply["enable_tips"] == true;
        Log::Info("IDFA开关----enable_tips = {}", GlobalConfig::EnableIdfaTips());
    });
}

void LogFailure(std::string_view what, const SdkError& error) {
    Log::Warning("{} failed: code={}, message={}", what, error.code, error.message);
}

}  // namespace

MarlowSdkUtils::MarlowSdkUtils() = default;

MarlowSdkUtils::~MarlowSdkUtils() = default;

void MarlowSdkUtils::Initialize() {
    if (Instance()) Instance()->Init();
}

MarlowSdkUtils::Identifiers& MarlowSdkUtils::Ids() {
    return *g_ids;
}

// Only a verified answer changes RealnameState; an unverified one leaves it as it was. The state
// is updated before the caller's callback runs, so the callback can rely on it.
void MarlowSdkUtils::RealNameCheck(Callback<bool, bool> answered, PublisherSdk::OnFailure failed) {
    const auto onAnswer = [this, answered](bool verified, bool adult) {
        if (verified) RealnameState = adult ? kVerifiedAdult : kVerified;
        Log::Info("Real-name check: verified={}, adult={}", verified, adult);
        answered(verified, adult);
    };
    PublisherSdk::Current()->CheckRealName(Bind(this, onAnswer), [failed](const SdkError& error) {
        LogFailure("The real-name check", error);
        failed(error);
    });
}

// Null when there is no component or when that kind of module was not created. Callers must test
// for it, as the ones here do.
Ref<AdsBase> MarlowSdkUtils::GetModule(SDKModule kind) {
    return Instance() && Instance()->m_modules.contains(kind) ? Instance()->m_modules.at(kind).get() : nullptr;
}

bool MarlowSdkUtils::IsAvailable(SDKModule kind) {
    return GetModule(kind) && GetModule(kind)->IsAvailable();
}

void MarlowSdkUtils::ShowRewardVideo(Callback<bool, bool> callback, std::string_view description) {
    // Without the module the call ends here and the callback is not run.
    if (const Ref<AdsBase> module = GetModule(SDKModule::RewardVideo)) module->ShowAd(std::move(callback), description);
}

void MarlowSdkUtils::ShowInterstitialAd() {
    if (const auto module = GetModule(SDKModule::FullScreenAd).As<InterstitialAdManager>()) module->ShowIfReady();
}

void MarlowSdkUtils::SetAudio(bool enable) {
    AudioManager::AudioHook()(enable);
}

void MarlowSdkUtils::InitAbTest() {
    PublisherSdk::Current()->ListenToAbConfig(Bind(this, [this](bool changed, const std::string& config) {
        Log::Info("A/B values: changed={}, {}", changed, config);
        const std::string combo = GetAbConfig("ad_combo", "inctv");
        // The known values build on one another: "inctv" turns both switches off, "inctv_bnr"
        // turns on the banner alone, and "inctv_bnr_inter" turns on both. Any other value leaves
        // the stored switches alone.
        if (combo == "inctv" || combo == "inctv_bnr" || combo == "inctv_bnr_inter") {
            GlobalConfig::EnableBanner = combo != "inctv";
            GlobalConfig::EnableInterstitial = combo == "inctv_bnr_inter";
        }
        AbTestInited = true;
    }));
}

void MarlowSdkUtils::SendRawEvent(std::string_view name, std::string_view json) {
    if (const Ref<PublisherSdk> sdk = PublisherSdk::Current())
        Guarded("Reporting", [&] { sdk->SendEvent(name, json); });
}

void MarlowSdkUtils::SetHeaderInfo(const std::map<std::string, std::string>& headers) {
    for (const auto& [key, value] : headers) SetCommonHeader(key, value);
}

std::string MarlowSdkUtils::GetAbConfig(std::string_view key, std::string_view fallback) {
    // An exception from the SDK is answered with the fallback, so callers such as InitAbTest need
    // no handling of their own.
    try {
        return PublisherSdk::Current()->GetAbConfig(key, fallback);
    } catch (const std::exception&) {
        return std::string(fallback);
    }
}

void MarlowSdkUtils::VerifySensitiveWords(std::string_view text, Callback<int> result) const {
    // Until the SDK has started, the text goes unchecked and the callback hears so at once, within
    // this call.
    if (!SdkInited) return result(PublisherSdk::kTextUnchecked);
    PublisherSdk::Current()->VerifyText(text, std::move(result));
}

int MarlowSdkUtils::VerifySensitiveWords(std::string_view text) const {
    // Shared with the callback because the answer may come after this method has returned. Only an
    // answer given during the call is passed on; with a later one, the caller has already been
    // told kTextUndecided.
    const auto answer = std::make_shared<int>(PublisherSdk::kTextUndecided);
    VerifySensitiveWords(text, [answer](int result) { *answer = result; });
    return *answer;
}

void MarlowSdkUtils::InAppRating() {
    Log::Error("sdk InAppRating not implement on android platform");
}

void MarlowSdkUtils::Reload(SDKModule kind) {
    if (const Ref<AdsBase> module = GetModule(kind)) module->ReloadAd();
}

void MarlowSdkUtils::OnAwake() {
    SingletonBehaviour::OnAwake();
    // An instance whose creation did not succeed stops here and is not kept across scene loads.
    if (!HasCreateSuccessfully) return;
    GetNode().KeepAcrossLoads();
    FullScreenGroupId_Android = FullScreenGroupId_IOS = Settings::Get("ads.full_screen_unit");
    BannerAdGroupId_Android = BannerAdGroupId_IOS = Settings::Get("ads.banner_unit");
}

void MarlowSdkUtils::OnStart() {
    // With the flag off, starting the SDK is left to a call of Initialize.
    if (AutoInitSdk) Init();
}

void MarlowSdkUtils::OnDestroy() {
    // Every module is shut down while all of them still exist, and only then are they destroyed.
    for (const auto& [kind, module] : m_modules) module->OnShutdown();
    m_modules.clear();
}

void MarlowSdkUtils::Init() {
    PublisherSdk& sdk = *PublisherSdk::Current();
    Log::Info("CurrentSdkVersion : {}", sdk.Version());
    Ids().AppId_IOS = Settings::Get("sdk.app_id_ios");
    Ids().AppId_Android = Settings::Get("sdk.app_id_android");
    Ids().AppChannel_IOS = "App Store";
    Ids().AppChannel_Android = "wesk";
    // Hooked before the start, so that a login reported while the SDK starts up already finds its
    // handlers.
    HookAccount(sdk);
    // The dereference relies on the Android id having been assigned above.
    sdk.Start(*Ids().AppId_Android, Bind(this, &MarlowSdkUtils::InitSuccess),
              [](const SdkError& error) { LogFailure("The SDK's start", error); });
    HookRealName(sdk);
    FetchEnvironment();
}

void MarlowSdkUtils::HookAccount(PublisherSdk& sdk) {
    sdk.onLogin = Bind(this, [this](const SdkUser& user, LoginMode mode) {
        // Stored before the callback runs, so that code reacting to the login already finds the
        // new user.
        m_user = user;
        Log::Info("Logged in as {}", user.openId);
        m_globalLoginSuccessCallback(user, mode);
    });
    sdk.onLoginFailed = Bind(this, [this](const SdkError& error, LoginMode mode) {
        LogFailure(fmt::format("The login of mode {}", static_cast<int>(mode)), error);
        m_globalLoginFailCallback(error, mode);
    });
}

void MarlowSdkUtils::HookRealName(PublisherSdk& sdk) {
    sdk.onAntiAddiction = [] {
        Log::Info("全局防沉迷回调fangchenmiCallback");
        GlobleAntiAddictionUI::Instance()->Open(&System::RequestQuit);
    };
    sdk.onRealNameFailed = [](const SdkError& error) { LogFailure("The real-name verification", error); };
    // Sets the same two states as a verified answer in RealNameCheck, so both paths leave
    // RealnameState alike.
    sdk.onRealName = Bind(this, [this](bool adult) {
        RealnameState = adult ? kVerifiedAdult : kVerified;
        Log::Info("Real name verified: adult={}", adult);
    });
}

void MarlowSdkUtils::InitSuccess(const SdkIds& ids) {
    Log::Info("SDK started: did={}, iid={}, ssid={}, userUniqueId={}", ids.did, ids.iid, ids.ssid, ids.userUniqueId);
    Ids().Did = ids.did;
    Ids().Iid = ids.iid;
    Ids().SsID = ids.ssid;
    Ids().UserUniqueID = ids.userUniqueId;
    // Set before OnSdkInitFinish, which tells the listeners; one that checks a text from there
    // reaches the SDK instead of getting kTextUnchecked.
    SdkInited = true;
    OnSdkInitFinish();
}

void MarlowSdkUtils::OnSdkInitFinish() {
    GlobalConfig::EnableBanner = false;
    GlobalConfig::EnableInterstitial = false;
    m_modules[SDKModule::RewardVideo] = std::make_unique<RewardVideoAdManager>();
    if (GlobalConfig::EnableBanner) m_modules[SDKModule::BannerAd] = std::make_unique<BannerAdManager>();
    if (GlobalConfig::EnableInterstitial)
        m_modules[SDKModule::FullScreenAd] = std::make_unique<InterstitialAdManager>();
    Log::Info("Ad modules: {}", m_modules.size());
    // A second pass after the creation, so the map is complete when the first OnInit runs.
    for (const auto& [kind, module] : m_modules) module->OnInit();

    // Raised before the listeners are called, so they already see the start as finished.
    IsSdkInitFinished = true;
    RealNameCheck();
    MarlowSdkUtilsReporterCommon::marlow_game_init(5, "sdk初始化完成", 0, "");
    OnSdkInitFinished();
}

void MarlowSdkUtils::AskAccount(LoginMode mode, OnLogin success, OnLoginFailed fail) {
    // Both callbacks must be in place before Login, whose outcome reaches them through the
    // handlers set in HookAccount. They replace those of an earlier request, so if two logins
    // overlap, the later caller's callbacks receive both outcomes.
    m_globalLoginSuccessCallback = std::move(success);
    m_globalLoginFailCallback = std::move(fail);
    PublisherSdk::Current()->Login(mode);
}

}  // namespace tide

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "framework/module/singleton_behaviour.h"
#include "publisher/sdk/publisher_sdk.h"

namespace tide {

class AdsBase;

/// The bridge to the publisher's SDK, on a node kept across scene loads. It starts the SDK, keeps the ids, the user and
/// the real-name state that come back, and owns the ad modules.
class MarlowSdkUtils final : public SingletonBehaviour<MarlowSdkUtils> {
public:
    enum class SDKModule { RewardVideo, FullScreenAd, BannerAd };
    using OnLogin = Callback<const SdkUser&, LoginMode>;
    using OnLoginFailed = Callback<const SdkError&, LoginMode>;

    /// What goes with every analytics event; each is missing until it is known.
    struct Identifiers {
        std::optional<std::string> AppId_Android, AppId_IOS, AppChannel_Android, AppChannel_IOS;
        /// Nothing ever sets it.
        std::optional<std::string> OpenId;
        std::optional<std::string> Did, Iid, SsID, UserUniqueID;
    };

    static constexpr int kNotVerified = -1;
    static constexpr int kVerified = 1;
    static constexpr int kVerifiedAdult = 2;

    MarlowSdkUtils();
    ~MarlowSdkUtils() override;

    /// Starts the SDK, if the bridge exists.
    static void Initialize();
    static Identifiers& Ids();
    /// Empty while the bridge does not exist.
    static std::string RewardGroupId() { return Instance() ? Instance()->RewardGroupId_Android : ""; }
    static std::string FullScreenGroupId() { return Instance() ? Instance()->FullScreenGroupId_Android : ""; }

    // The account.

    void AccountLogin(OnLogin success, OnLoginFailed fail) {
        AskAccount(LoginMode::Normal, std::move(success), std::move(fail));
    }
    void AccountSwitch(OnLogin success, OnLoginFailed fail) {
        AskAccount(LoginMode::Switch, std::move(success), std::move(fail));
    }
    void AccountBind(OnLogin success, OnLoginFailed fail) {
        AskAccount(LoginMode::Bind, std::move(success), std::move(fail));
    }
    static bool IsVisitor() { return PublisherSdk::Current()->IsVisitor(); }
    const std::optional<SdkUser>& GetUser() const { return m_user; }
    /// `answered` is told whether the device is verified, and whether as an adult's.
    void RealNameCheck(Callback<bool, bool> answered = {}, PublisherSdk::OnFailure failed = {});

    // Ads.

    /// Null when the bridge or that module does not exist.
    static Ref<AdsBase> GetModule(SDKModule kind);
    static bool IsAvailable(SDKModule kind);
    static bool IsRewardVideoAvailable() { return IsAvailable(SDKModule::RewardVideo); }
    /// The callback is told whether the player was rewarded, and whether they tapped the ad.
    static void ShowRewardVideo(Callback<bool, bool> callback, std::string_view description);
    static void ReloadRewardVideo() { Reload(SDKModule::RewardVideo); }
    static void ShowInterstitialAd();
    static void ReloadInterstitialAd() { Reload(SDKModule::FullScreenAd); }
    /// Raises the audio module's hook.
    static void SetAudio(bool enable);
    void InitAbTest();

    // Analytics and the other services. Reporting does nothing while no SDK is installed.

    static void Report(std::string_view name, std::string_view json) { SendRawEvent(name, json.empty() ? "{}" : json); }
    static void SendRawEvent(std::string_view name, std::string_view json);
    static std::string GetDid() { return Identifier(SdkIdentifier::Did); }
    static std::string GetUdid() { return Identifier(SdkIdentifier::Udid); }
    static std::string GetIid() { return Identifier(SdkIdentifier::Iid); }
    static std::string GetSsid() { return Identifier(SdkIdentifier::Ssid); }
    static std::string GetUserUniqueID() { return Identifier(SdkIdentifier::UserUniqueId); }
    static std::string GetClientUdid() { return Identifier(SdkIdentifier::ClientUdid); }
    static std::string GetOpenUdid() { return Identifier(SdkIdentifier::OpenUdid); }
    static void SetCommonHeader(std::string_view key, std::string_view value) {
        PublisherSdk::Current()->SetHeader(key, value);
    }
    static void RemoveCommonHeader(std::string_view key) { PublisherSdk::Current()->SetHeader(key, std::nullopt); }
    static void SetHeaderInfo(const std::map<std::string, std::string>& headers);
    static void SetUserUniqueID(std::string_view id) { SetCommonHeader("user_unique_id", id); }
    static void SetChannel(std::string_view channel) { SetCommonHeader("channel", channel); }
    static void SetZoneID(std::string_view id) { SetCommonHeader("zone_id", id); }
    static void SetServerID(std::string_view id) { SetCommonHeader("server_id", id); }
    static void SetSdkOpenId(std::string_view id) { SetCommonHeader("sdk_open_id", id); }
    static void SetUserType(std::string_view type) { SetCommonHeader("user_type", type); }
    static void SetRoleID(std::string_view id) { SetCommonHeader("role_id", id); }
    static void SetUserLevel(std::string_view level) { SetCommonHeader("user_level", level); }
    static void AddMonitorTags(std::string_view key, std::string_view value) {
        SetCommonHeader("monitor." + std::string(key), value);
    }
    static void Android_Flush() { PublisherSdk::Current()->Flush(); }
    static std::string GetAbConfig(std::string_view key, std::string_view fallback);
    /// See `PublisherSdk::VerifyText`.
    void VerifySensitiveWords(std::string_view text, Callback<int> result) const;
    /// The answer if it came at once, and else "undecided".
    int VerifySensitiveWords(std::string_view text) const;
    static void InAppRating();

    /// Starts the SDK in the bridge's first frame, with no `SDKManager`.
    bool AutoInitSdk = false;
    bool SdkInited = false;
    bool AbTestInited = false;
    bool IsSdkInitFinished = false;
    int RealnameState = kNotVerified;
    Signal<> OnSdkInitFinished;
    /// With a code, whether the game has to quit, and a message.
    Signal<int, bool, const std::string&> OnSdkAntiAddiction;

    std::string RewardGroupId_Android, RewardGroupId_IOS;
    std::string FullScreenGroupId_Android, FullScreenGroupId_IOS;
    std::string BannerAdGroupId_Android, BannerAdGroupId_IOS;

private:
    static std::string Identifier(SdkIdentifier which) { return PublisherSdk::Current()->Identifier(which); }
    static void Reload(SDKModule kind);

    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void Init();
    void HookAccount(PublisherSdk& sdk);
    void HookRealName(PublisherSdk& sdk);
    void InitSuccess(const SdkIds& ids);
    void OnSdkInitFinish();
    void AskAccount(LoginMode mode, OnLogin success, OnLoginFailed fail);

    std::map<SDKModule, std::unique_ptr<AdsBase>> m_modules;
    std::optional<SdkUser> m_user;
    OnLogin m_globalLoginSuccessCallback;
    OnLoginFailed m_globalLoginFailCallback;
};

}  // namespace tide

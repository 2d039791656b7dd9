#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/maths.h"
#include "platform/ordered_map.h"

namespace tide {

struct SdkError {
    int code = 0;
    std::string message;
};

/// What the SDK hands out when it has started.
struct SdkIds {
    std::string did;
    std::string iid;
    std::string ssid;
    std::string userUniqueId;
};

struct SdkUser {
    std::string openId;
    /// Never logged.
    std::string token;
    bool verified = false;
    bool adult = false;
};

/// What the SDK knows about the account or the device, by keys such as "os" and "app_version".
using SdkFacts = OrderedMap<std::string, std::string>;

enum class LoginMode { Normal = 1, Bind, Switch };
enum class SdkIdentifier { Did, Udid, Iid, Ssid, UserUniqueId, ClientUdid, OpenUdid };
enum class AdKind { RewardVideo, FullScreen, Banner };

struct AdRequest {
    std::string androidUnitId;
    std::string iosUnitId;
    /// 1 upright, 2 on its side.
    int orientation = 1;
    std::string userId = "user123";
    glm::ivec2 expectSize{0};
    bool downloadWindow = false;
    bool closeButton = false;
};

/// What an ad tells its owner, always in a later frame than the call that led to it.
struct AdEvents {
    Callback<> loaded;
    Callback<> cached;
    Callback<const SdkError&> loadError;
    Callback<> shown;
    Callback<> closed;
    Callback<bool> rewardVerified;
    Callback<> videoError;
    Callback<> videoComplete;
    Callback<> clicked;
    Callback<const SdkError&> showFailed;
    Callback<> skipped;
};

/// One ad, good for one show. It may be disposed of and retired from inside its own events.
class SdkAd : public Object {
public:
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;
    /// Takes it off the screen. No event follows.
    virtual void Dispose() = 0;

    AdEvents events;
};

/// The publisher's SDK, as far as the game relies on it. Every answer comes on the main thread, in a later frame.
class PublisherSdk : public Object {
public:
    using OnFailure = Callback<const SdkError&>;
    using OnFacts = Callback<const SdkFacts&>;

    /// What `VerifyText` answers.
    static constexpr int kTextUnchecked = -1, kTextFit = 1, kTextUnfit = 2, kTextUndecided = 3;

    static void Install(std::unique_ptr<PublisherSdk> sdk);
    /// Null, and so throwing when used, while none is installed.
    static Ref<PublisherSdk> Current();

    virtual std::string Version() const = 0;
    virtual void Start(std::string_view appId, Callback<const SdkIds&> started, OnFailure failed) = 0;

    virtual void Login(LoginMode mode) = 0;
    virtual bool IsVisitor() const = 0;
    virtual void DeleteAccount(Callback<> deleted, OnFailure failed) = 0;
    virtual void QueryAccountInfo(OnFacts answered, OnFailure failed) = 0;
    /// Answers whether the device is verified, and whether as an adult's.
    virtual void CheckRealName(Callback<bool, bool> answered, OnFailure failed) = 0;

    virtual std::unique_ptr<SdkAd> CreateAd(AdKind kind) = 0;
    virtual bool ArePersonalizedAdsBlocked() const = 0;
    virtual void BlockPersonalizedAds(bool blocked) = 0;

    virtual void SendEvent(std::string_view name, std::string_view json) = 0;
    virtual std::string Identifier(SdkIdentifier which) const = 0;
    /// Something that the analytics service sends along with every event. Without a value it is removed.
    virtual void SetHeader(std::string_view key, std::optional<std::string_view> value) = 0;
    virtual void Flush() = 0;
    /// Answers whether the A/B values have changed, and with all of them as text.
    virtual void ListenToAbConfig(Callback<bool, const std::string&> answered) = 0;
    virtual std::string GetAbConfig(std::string_view key, std::string_view fallback) const = 0;
    virtual void StartCrashReporter(std::string_view appId, bool debugMode) = 0;

    /// `closed` is told whether anything was sent.
    virtual void OpenFeedback(Callback<> opened, OnFailure failed, Callback<bool> closed) = 0;
    virtual void VerifyText(std::string_view text, Callback<int> answered) = 0;
    /// Both answer with JSON.
    virtual void InquireGiftCode(std::string_view code, Callback<const std::string&> answered, OnFailure failed) = 0;
    virtual void ConfirmGiftCode(std::string_view code, Callback<const std::string&> answered, OnFailure failed) = 0;

    virtual void QueryDeviceInfo(OnFacts answered, OnFailure failed) = 0;
    virtual void OpenDeviceSettings() = 0;
    /// Offers a newer package to the system's installer, which checks its signature and asks the player.
    virtual void DownloadPackage(std::string_view url, std::string_view fileName) = 0;
    virtual void OpenNotificationSetting() = 0;

    // What the SDK reports by itself.
    Callback<const SdkUser&, LoginMode> onLogin;
    Callback<const SdkError&, LoginMode> onLoginFailed;
    /// With whether the player is an adult.
    Callback<bool> onRealName;
    OnFailure onRealNameFailed;
    /// A minor's time to play is over.
    Callback<> onAntiAddiction;
};

}  // namespace tide

#pragma once

#include <optional>

#include "platform/log.h"
#include "publisher/sdk/publisher_sdk.h"
#include "standin/bounded_log.h"
#include "standin/stand_in.h"

namespace tide {

/// The stand-in for the publisher's SDK: a guest account that needs no login, gift codes from a content file, and
/// analytics and crash reports that stay on this machine. It never downloads or installs anything.
class LocalSdk final : public PublisherSdk {
public:
    std::string Version() const override { return "stand-in"; }
    void Start(std::string_view appId, Callback<const SdkIds&> started, OnFailure failed) override;

    void Login(LoginMode mode) override;
    bool IsVisitor() const override { return true; }
    /// Forgets the guest's id and leaves the save alone.
    void DeleteAccount(Callback<> deleted, OnFailure failed) override;
    void QueryAccountInfo(OnFacts answered, OnFailure failed) override;
    /// Nobody has verified the guest.
    void CheckRealName(Callback<bool, bool> answered, OnFailure failed) override;

    void QueryDeviceInfo(OnFacts answered, OnFailure failed) override;
    /// The game needs no permissions here, which it tells the player.
    void OpenDeviceSettings() override;
    void OpenNotificationSetting() override { OpenDeviceSettings(); }
    void DownloadPackage(std::string_view url, std::string_view fileName) override;

    std::unique_ptr<SdkAd> CreateAd(AdKind kind) override;
    bool ArePersonalizedAdsBlocked() const override;
    void BlockPersonalizedAds(bool blocked) override;

    void SendEvent(std::string_view name, std::string_view json) override;
    std::string Identifier(SdkIdentifier which) const override;
    void SetHeader(std::string_view key, std::optional<std::string_view> value) override;
    /// Every event is on the disk already.
    void Flush() override {}
    void ListenToAbConfig(Callback<bool, const std::string&> answered) override;
    std::string GetAbConfig(std::string_view, std::string_view fallback) const override {
        return std::string(fallback);
    }
    void StartCrashReporter(std::string_view appId, bool debugMode) override;

    /// There is nobody to write to, which it tells the player.
    void OpenFeedback(Callback<> opened, OnFailure failed, Callback<bool> closed) override;
    void VerifyText(std::string_view text, Callback<int> answered) override;
    void InquireGiftCode(std::string_view code, Callback<const std::string&> answered, OnFailure failed) override;
    void ConfirmGiftCode(std::string_view code, Callback<const std::string&> answered, OnFailure failed) override;

private:
    void AnswerFacts(StandIn::Service service, SdkFacts facts, OnFacts answered, OnFailure failed);
    void AnswerGiftCode(std::string code, bool useUp, Callback<const std::string&> answered, OnFailure failed);

    BoundedLog m_analytics{StandIn::kAnalyticsFile};
    BoundedLog m_crashes{StandIn::kCrashFile};
    std::optional<LogListener> m_errorListener;
};

}  // namespace tide

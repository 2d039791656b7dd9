#include "standin/local_sdk.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset.h"
#include "platform/digest.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "standin/later.h"
#include "standin/local_ad.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

using StandIn::Service;

constexpr std::string_view kAccountKey = "standin.account";
constexpr std::string_view kPersonalizedAdsKey = "standin.personalized_ads";
constexpr int kUnknownCode = 10901;
constexpr int kUsedCode = 10902;

/// Stable on this machine, and telling nothing about it.
std::string LocalId(std::string_view purpose) {
    constexpr std::size_t kLength = 16;
    return Digest::Hex(Digest::Sha256(System::Device().uniqueId + std::string(purpose))).substr(0, kLength);
}

std::string UsedCodeKey(std::string_view code) {
    return "standin.used_code." + Digest::Hex(Digest::Sha256(code));
}

}  // namespace

LocalSdk::LocalSdk() : m_analytics(StandIn::kAnalyticsFile) {}

void LocalSdk::Start(std::string_view, Callback<const SdkIds&> started, OnFailure failed) {
    const SdkIds ids{Identifier(SdkIdentifier::Did), Identifier(SdkIdentifier::Iid), Identifier(SdkIdentifier::Ssid),
                     Identifier(SdkIdentifier::UserUniqueId)};
    AnswerLater(
        *this, Service::SdkStart, [started, ids] { started(ids); }, std::move(failed));
}

void LocalSdk::Login(LoginMode mode) {
    const std::string guest = LocalId(fmt::format("guest {}", Preferences::GetInt(kAccountKey)));
    AnswerLater(*this, Service::Login, Bind(this, [this, guest, mode] { onLogin({.openId = "guest-" + guest}, mode); }),
                Bind(this, [this, mode](const SdkError& error) { onLoginFailed(error, mode); }));
}

void LocalSdk::DeleteAccount(Callback<> deleted, OnFailure failed) {
    const auto forget = [deleted] {
        Preferences::SetInt(kAccountKey, Preferences::GetInt(kAccountKey) + 1);
        deleted();
    };
    AnswerLater(*this, Service::Account, forget, std::move(failed));
}

void LocalSdk::CheckRealName(Callback<bool, bool> answered, OnFailure failed) {
    AnswerLater(
        *this, Service::RealName, [answered] { answered(false, false); }, std::move(failed));
}

std::unique_ptr<SdkAd> LocalSdk::CreateAd(AdKind kind) {
    return std::make_unique<LocalAd>(kind);
}

bool LocalSdk::ArePersonalizedAdsBlocked() const {
    return Preferences::GetInt(kPersonalizedAdsKey) == 0;
}

void LocalSdk::BlockPersonalizedAds(bool blocked) {
    Preferences::SetInt(kPersonalizedAdsKey, blocked ? 0 : 1);
}

void LocalSdk::SendEvent(std::string_view name, std::string_view json) {
    m_analytics.Append(fmt::format("{} {}", name, json));
}

std::string LocalSdk::Identifier(SdkIdentifier which) const {
    return LocalId(fmt::format("id {}", static_cast<int>(which)));
}

void LocalSdk::SetHeader(std::string_view key, std::optional<std::string_view> value) {
    m_analytics.Append(fmt::format("stand_in_header {}={}", key, value.value_or("")));
}

void LocalSdk::ListenToAbConfig(Callback<bool, const std::string&> answered) {
    AnswerLater(
        *this, Service::Account, [answered] { answered(false, "{}"); }, nullptr);
}

void LocalSdk::StartCrashReporter(std::string_view, bool) {
    m_errorListener.emplace([this](LogLevel level, std::string_view text) {
        if (level != LogLevel::Error) return;
        if (!m_crashes) m_crashes.emplace(StandIn::kCrashFile);
        m_crashes->Append(text);
    });
}

void LocalSdk::OpenFeedback(Callback<> opened, OnFailure failed, Callback<bool> closed) {
    const auto show = [opened, closed] {
        opened();
        UITools::ShowTips("StandIn_NoFeedback");
        closed(false);
    };
    AnswerLater(*this, Service::Feedback, show, std::move(failed));
}

void LocalSdk::VerifyText(std::string_view, Callback<int> answered) {
    constexpr int kUndecided = 3;
    AnswerLater(
        *this, Service::Account, [answered] { answered(kUndecided); }, [answered](const SdkError&) { answered(-1); });
}

void LocalSdk::InquireGiftCode(std::string_view code, Callback<const std::string&> answered, OnFailure failed) {
    AnswerGiftCode(std::string(code), false, std::move(answered), std::move(failed));
}

void LocalSdk::ConfirmGiftCode(std::string_view code, Callback<const std::string&> answered, OnFailure failed) {
    AnswerGiftCode(std::string(code), true, std::move(answered), std::move(failed));
}

void LocalSdk::DownloadPackage(std::string_view url, std::string_view fileName) {
    m_analytics.Append(fmt::format("stand_in_download_refused {} {}", fileName, url));
}

void LocalSdk::AnswerGiftCode(std::string code, bool useUp, Callback<const std::string&> answered, OnFailure failed) {
    const auto answer = [=] {
        const auto gifts = nlohmann::json::parse(LoadAsset<Blob>("StandIn/GiftCodes")->Bytes());
        if (!gifts.contains(code)) return failed({kUnknownCode, "unknown code"});
        if (Preferences::Has(UsedCodeKey(code))) return failed({kUsedCode, "used code"});
        if (useUp) Preferences::SetInt(UsedCodeKey(code), 1);
        answered(gifts[code].dump());
    };
    const auto fail = [=](const SdkError& error) {
        if (StandIn::FaultOf(Service::GiftCode) == StandIn::Fault::Nonsense) return answered("<html>");
        failed(error);
    };
    AnswerLater(*this, Service::GiftCode, answer, fail);
}

}  // namespace tide

/*
 * Answers the publisher's calls from preferences, a content file and fixed values. Calls that
 * answer later hand ReplyLater a set of endings, of which the service's fault picks one; account
 * facts, device facts and gift codes pass through shared helpers on the way. The rest act at once,
 * on preferences, a tip or a log. The guest's id is derived and not stored: preferences hold just
 * a counter that goes into its digest.
 */
#include "standin/local_sdk.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset.h"
#include "platform/digest.h"
#include "platform/display.h"
#include "platform/preferences.h"
#include "platform/slot.h"
#include "platform/system.h"
#include "standin/local_ad.h"
#include "standin/sdk_reply.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

using Json = nlohmann::json;
using StandIn::Service;

constexpr std::string_view kAccountKey = "standin.account";
constexpr std::string_view kPersonalizedAdsKey = "standin.personalized_ads";
constexpr int kUnknownCode = 10901;
constexpr int kUsedCode = 10902;
/// Neither JSON nor UTF-8.
constexpr char kGarbage[] = "<html>\"\xff";

/// Stable on this machine, and telling nothing about it.
std::string LocalId(std::string_view purpose) {
    constexpr std::size_t kLength = 16;
    // The purpose is hashed together with the device's id, so that each purpose has an id of its
    // own. The first 16 hex digits, 64 bits, are kept.
    return Digest::Hex(Digest::Sha256(System::Device().uniqueId + std::string(purpose))).substr(0, kLength);
}

// A counter of 0 hashes the purpose "guest 0". DeleteAccount raises it to 1, and the next login
// has another id.
std::string GuestId() {
    return "guest-" + LocalId(fmt::format("guest {}", Preferences::GetInt(kAccountKey)));
}

// With a digest in place of the code, the key's length and characters do not depend on what was
// typed.
std::string UsedCodeKey(std::string_view code) {
    return "standin.used_code." + Digest::Hex(Digest::Sha256(code));
}

/// Each code with its answer.
Json& Gifts() {
    static Slot<Json> gifts;
    // Parsed on first use, be it by an answer or by SetGiftCode, so a code added early joins the
    // shipped ones and is not overwritten by them.
    if (gifts->is_null()) *gifts = Json::parse(LoadAsset<Blob>("StandIn/GiftCodes")->Bytes());
    return *gifts;
}

SdkFacts GameFacts() {
    return {{"os", System::Device().operatingSystem},
            {"region", "本机"},
            {"app_name", "潮汐集市"},
            {"app_version", std::string(System::Version())}};
}

}  // namespace

void StandIn::SetGiftCode(std::string_view code, std::string_view json) {
    // Replaces a shipped code of the same name. A code that was used stays used, since this
    // touches no preference.
    Gifts()[std::string(code)] = Json::parse(json);
}

void LocalSdk::Start(std::string_view, Callback<const SdkIds&> started, OnFailure failed) {
    const SdkIds ids{Identifier(SdkIdentifier::Did), Identifier(SdkIdentifier::Iid), Identifier(SdkIdentifier::Ssid),
                     Identifier(SdkIdentifier::UserUniqueId)};
    ReplyLater(*this, {.service = Service::SdkStart,
                       .answer = [=] { started(ids); },
                       .nonsense = [=] { started({.did = kGarbage}); },
                       .fail = failed});
}

void LocalSdk::Login(LoginMode mode) {
    // The sound reply and the nonsense differ in the id alone. The id is fixed at the call, but
    // onLogin is read when the reply is made.
    const auto logIn = [this, mode](const std::string& id) -> Callback<> {
        return Bind(this, [this, id, mode] { onLogin({.openId = id}, mode); });
    };
    const auto fail = [this, mode](const SdkError& error) { onLoginFailed(error, mode); };
    ReplyLater(*this, {Service::Login, logIn(GuestId()), logIn(kGarbage), Bind(this, fail)});
}

void LocalSdk::DeleteAccount(Callback<> deleted, OnFailure failed) {
    const auto forget = [deleted] {
        // Raised only when the answer is delivered, so a failure or nonsense leaves the account as
        // it was. It comes before the callback, so that a Login made from there already gets the
        // new id.
        Preferences::SetInt(kAccountKey, Preferences::GetInt(kAccountKey) + 1);
        deleted();
    };
    // A deletion has no data to garble, so its nonsense is a failure with code 0 and an unreadable
    // message.
    ReplyLater(*this, {Service::Account, forget, [failed] { failed({0, kGarbage}); }, failed});
}

void LocalSdk::QueryAccountInfo(OnFacts answered, OnFailure failed) {
    SdkFacts facts = GameFacts();
    facts["open_id"] = GuestId();
    AnswerFacts(Service::Account, std::move(facts), std::move(answered), std::move(failed));
}

void LocalSdk::CheckRealName(Callback<bool, bool> answered, OnFailure failed) {
    ReplyLater(*this, {.service = Service::RealName,
                       .answer = [=] { answered(false, false); },
                       .nonsense = [=] { answered(false, true); },
                       .fail = failed});
}

void LocalSdk::QueryDeviceInfo(OnFacts answered, OnFailure failed) {
    SdkFacts facts = GameFacts();
    facts["resolution"] = fmt::format("{}x{}", Display::Size().x, Display::Size().y);
    facts["device_id"] = Identifier(SdkIdentifier::Did);
    AnswerFacts(Service::Device, std::move(facts), std::move(answered), std::move(failed));
}

void LocalSdk::OpenDeviceSettings() {
    UITools::ShowTips("StandIn_NoDeviceSettings");
}

void LocalSdk::DownloadPackage(std::string_view url, std::string_view fileName) {
    m_analytics.Append(fmt::format("stand_in_download_refused {} {}", fileName, url));
}

std::unique_ptr<SdkAd> LocalSdk::CreateAd(AdKind kind) {
    return std::make_unique<LocalAd>(kind);
}

bool LocalSdk::ArePersonalizedAdsBlocked() const {
    // Stored the other way round: 0 blocks and 1 allows. This and BlockPersonalizedAds must change
    // together.
    return Preferences::GetInt(kPersonalizedAdsKey) == 0;
}

void LocalSdk::BlockPersonalizedAds(bool blocked) {
    Preferences::SetInt(kPersonalizedAdsKey, blocked ? 0 : 1);
}

void LocalSdk::SendEvent(std::string_view name, std::string_view json) {
    m_analytics.Append(fmt::format("{} {}", name, json));
}

std::string LocalSdk::Identifier(SdkIdentifier which) const {
    // The enumerator's number goes into the digest, so reordering SdkIdentifier would change the
    // ids already in use.
    return LocalId(fmt::format("id {}", static_cast<int>(which)));
}

void LocalSdk::SetHeader(std::string_view key, std::optional<std::string_view> value) {
    m_analytics.Append(fmt::format("stand_in_header {}={}", key, value.value_or("")));
}

void LocalSdk::ListenToAbConfig(Callback<bool, const std::string&> answered) {
    ReplyLater(*this, {.service = Service::AbConfig,
                       .answer = [=] { answered(false, "{}"); },
                       .nonsense = [=] { answered(true, kGarbage); }});
}

void LocalSdk::StartCrashReporter(std::string_view, bool) {
    // Only errors reach the crash file. Emplacing replaces the listener of an earlier start, so
    // this object holds one at most.
    m_errorListener.emplace([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) m_crashes.Append(text);
    });
}

void LocalSdk::OpenFeedback(Callback<> opened, OnFailure failed, Callback<bool> closed) {
    // Opening and closing are told in one go, as no window stays up to be closed later. The
    // nonsense is a closing with no opening before it.
    const auto show = [opened, closed] {
        opened();
        UITools::ShowTips("StandIn_NoFeedback");
        closed(false);
    };
    ReplyLater(*this, {Service::Feedback, show, [closed] { closed(true); }, failed});
}

// The caller has no failure callback, so a failing service is turned into the result
// kTextUnchecked.
void LocalSdk::VerifyText(std::string_view, Callback<int> answered) {
    ReplyLater(*this, {.service = Service::TextCheck,
                       .answer = [=] { answered(kTextUndecided); },
                       .nonsense = [=] { answered(0); },
                       .fail = [=](const SdkError&) { answered(kTextUnchecked); }});
}

void LocalSdk::InquireGiftCode(std::string_view code, Callback<const std::string&> answered, OnFailure failed) {
    AnswerGiftCode(std::string(code), false, std::move(answered), std::move(failed));
}

void LocalSdk::ConfirmGiftCode(std::string_view code, Callback<const std::string&> answered, OnFailure failed) {
    AnswerGiftCode(std::string(code), true, std::move(answered), std::move(failed));
}

void LocalSdk::AnswerFacts(Service service, SdkFacts facts, OnFacts answered, OnFailure failed) {
    const SdkFacts junk{{"os", kGarbage}, {kGarbage, ""}};
    ReplyLater(*this, {service, [=] { answered(facts); }, [=] { answered(junk); }, failed});
}

// Inquiring and confirming differ in useUp alone. An inquiry can be repeated, but after one
// confirmation both end in kUsedCode.
void LocalSdk::AnswerGiftCode(std::string code, bool useUp, Callback<const std::string&> answered, OnFailure failed) {
    const auto answer = [=] {
        // The checks run when the reply is made, not when it is asked for. Of two confirmations of
        // one code in the same frame, the first marks it and the second fails as used.
        const Json& gifts = Gifts();
        if (!gifts.contains(code)) return failed({kUnknownCode, "unknown code"});
        if (Preferences::Has(UsedCodeKey(code))) return failed({kUsedCode, "used code"});
        if (useUp) Preferences::SetInt(UsedCodeKey(code), 1);
        answered(gifts[code].dump());
    };
    ReplyLater(*this, {Service::GiftCode, answer, [answered] { answered(kGarbage); }, failed});
}

}  // namespace tide

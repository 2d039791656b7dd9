/*
 * Sends JSON requests to the game service and unpacks the replies. Post turns a body into text,
 * has that text signed and hands both to WebRequestUtil. The answer comes back through RawProcess,
 * which passes on the envelope's data or an error, or through TypedProcess, which fills a record.
 * Identity, token and the reused header record live in g_client, so InitWebService has to run
 * before signed requests, and Login before those that are to carry a token.
 */
#include "publisher/web/marlow_web_service_util.h"

#include <cctype>
#include <limits>
#include <span>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/digest.h"
#include "platform/log.h"
#include "platform/parse.h"
#include "platform/settings.h"
#include "platform/slot.h"
#include "platform/system.h"
#include "publisher/web/web_request_util.h"

namespace tide {
namespace MarlowWebServiceUtil {
namespace {

struct CommonHeaderParam {
    // Empty until a login succeeds; GetCommonHeader takes an empty token to mean that the secret
    // signs.
    std::string token;
    std::string contentType = "application/json";
    std::string appId;
    std::string secret;
    std::string signMethod = "HmacSHA256";
    std::string testRequest;
};

struct Client {
    /// Both are missing until `InitWebService`.
    std::optional<CommonHeaderParam> commonHeaderParam;
    std::optional<BaseInfo> baseInfo;
    // One record refilled for each signed request, which is why the pointer from GetCommonHeader
    // is short-lived.
    ReqHeader cacheHeader;
};

Slot<Client> g_client;

std::string UrlOf(std::string_view path) {
    return fmt::format("{}/marlow/gsp/{}", GetDomain(), path);
}

void Post(std::string url, const Json& body, OnRequestFinished finished) {
    // Dumped once and used for both signing and sending, because the signature covers the exact
    // bytes. Signing one dump and sending another could make the two differ.
    const std::string text = DicToJson(body);
    WebRequestUtil::HttpPost(std::move(url), text, GetCommonHeader(text), std::move(finished));
}

// Accepts a field either as a string or as another JSON value: a code of 0 and a code of "0" both
// give the text 0, so ParseRecvData needs one comparison. When the value is not an object,
// contains is false and the absent text is returned.
std::string TextOf(const Json& object, const char* key, std::string_view absent) {
    if (!object.contains(key)) return std::string(absent);
    return object[key].is_string() ? object[key].get<std::string>() : object[key].dump();
}

OnRequestFinished RawProcess(OnRecvData cb) {
    return [cb](IRequest&, const IResponse& response) { DefaultProtolProcess(response, cb); };
}

/// Leaves the member as it is when the key is absent or null; throws when the value is of another type.
template <class T>
void ReadMember(const Json& object, const char* key, T& member);

template <class T>
void Read(const Json& value, T& plain) {
    value.get_to(plain);
}

/// Truncated like any number, but one beyond the range of an `int` is refused rather than converted unchecked.
void Read(const Json& value, int& number) {
    const auto wide = value.get<double>();
    // Both bounds are exclusive and lie one past the range of an int, because the cast drops the
    // fraction: 2147483647.9 becomes 2147483647, while 2147483648 throws.
    constexpr double kBelow = std::numeric_limits<int>::min() - 1.0;
    constexpr double kAbove = std::numeric_limits<int>::max() + 1.0;
    if (!(wide > kBelow && wide < kAbove)) throw std::runtime_error("a number is out of range");
    number = static_cast<int>(wide);
}

void Read(const Json& value, ServerVersionInfo& info) {
    ReadMember(value, "versionFlag", info.versionFlag);
    ReadMember(value, "updateInfo", info.updateInfo);
    ReadMember(value, "packageUrl", info.packageUrl);
}

void Read(const Json& value, std::optional<RedeemCode>& redeem) {
    // Reached only when the key is present and not null, so an empty object gives a RedeemCode
    // with IsOpen false, while a missing one leaves the optional empty.
    ReadMember(value, "IsOpen", redeem.emplace().IsOpen);
}

void Read(const Json& value, IssueActivity& activity) {
    ReadMember(value, "IsOpen", activity.IsOpen);
    ReadMember(value, "time", activity.time);
    ReadMember(value, "url", activity.url);
}

void Read(const Json& value, ActivityInfoVO& info) {
    ReadMember(value, "RedeemCode", info.RedeemCode);
    ReadMember(value, "IssueActivity", info.IssueActivity);
}

void Read(const Json& value, std::vector<NoticeVO>& notices) {
    // Throws unless the value is an array. An entry that is not an object throws as well, so one
    // malformed notice makes the whole reply unreadable.
    for (const Json& entry : value.get_ref<const Json::array_t&>()) {
        NoticeVO& notice = notices.emplace_back();
        ReadMember(entry, "id", notice.id);
        ReadMember(entry, "title", notice.title);
        ReadMember(entry, "content", notice.content);
        ReadMember(entry, "startTime", notice.startTime);
        ReadMember(entry, "endTime", notice.endTime);
    }
}

// Has to stay below every Read overload. Lookup for Read happens here, and argument-dependent
// lookup does not search this namespace for the records' types, so an overload added further down
// would be passed over for the generic template. The declaration above lets the overloads call
// back into this one.
template <class T>
void ReadMember(const Json& object, const char* key, T& member) {
    if (!object.is_object()) throw std::runtime_error("expected an object");
    if (object.contains(key) && !object[key].is_null()) Read(object[key], member);
}

// Members absent from the reply keep their defaults, so a missing code reads as 0. The JSON
// library's exceptions and those thrown by the Read functions end here and become an empty result.
template <class Response>
std::optional<Response> ReadResponse(const IResponse& response, std::string_view dataName) {
    if (!response.IsSuccessed()) return std::nullopt;
    try {
        const Json reply = Json::parse(response.StringData());
        Response record;
        ReadMember(reply, "code", record.code);
        ReadMember(reply, "status", record.status);
        ReadMember(reply, "data", record.data);
        return record;
    } catch (const std::exception& error) {
        Log::Warning("[HttpPostError] {} 不能转换成 {}", response.StringData(), dataName);
        Log::Warning("{}", error.what());
        return std::nullopt;
    }
}

template <class Response>
OnRequestFinished TypedProcess(OnResponse<Response> cb, std::string_view dataName) {
    return [cb, dataName](IRequest&, const IResponse& response) {
        const std::optional<Response> record = ReadResponse<Response>(response, dataName);
        // The record lives only for the length of this call; a callback that wants it later has to
        // copy it.
        cb(record ? &*record : nullptr);
    };
}

}  // namespace

void InitWebService(std::string appId, std::string secretKey, std::string channel, std::optional<std::string> openId,
                    bool isTest) {
    // Replaces the whole record, so a token from an earlier login is dropped and the secret signs
    // again.
    g_client->commonHeaderParam = {
        .appId = std::move(appId), .secret = std::move(secretKey), .testRequest = isTest ? "True" : "False"};
    g_client->baseInfo = {std::move(openId), std::move(channel), std::string(System::Version()),
                          Settings::Get("app.identifier")};
}

void SetToken(std::string token) {
    if (g_client->commonHeaderParam) g_client->commonHeaderParam->token = std::move(token);
}

// The token is set or cleared before the callback runs, so the callback can send signed requests
// at once. Any failure clears an earlier token. A reply that succeeds without a token is reported
// as false, with a text only when its data is null.
void Login(OnRecvData cb) {
    Post(GetLoginURL(), GetProtolBodyWithBaseInfo(), RawProcess([cb](bool ok, const Json& data) {
             const bool hasToken = ok && data.contains("token");
             SetToken(hasToken ? TextOf(data, "token", "") : "");
             if (hasToken || !ok) return cb(ok, data);
             cb(false, data.is_null() ? "No data segment" : "");
         }));
}

void QueryAllDailyTask(OnRecvData cb) {
    Post(GetQueryDailyTaskInfoURL(), GetProtolBodyWithBaseInfo(), RawProcess(std::move(cb)));
}

void UpdateDailyTask(int id, int count, OnRecvData cb) {
    Json body = GetProtolBodyWithBaseInfo();
    body["taskId"] = id;
    body["count"] = count;
    Post(GetUpdateDailyTaskURL(), body, RawProcess(std::move(cb)));
}

void GetDailyTaskReward(int id, OnRecvData cb) {
    Json body = GetProtolBodyWithBaseInfo();
    body["taskId"] = id;
    Post(GetGetDailyTaskRewardURL(), body, RawProcess(std::move(cb)));
}

void GetServerTime(OnRecvData cb) {
    // Goes out without headers, so it does not depend on InitWebService; the reply still has to
    // use the common envelope.
    WebRequestUtil::HttpGet(GetServerTimeURL(), nullptr, RawProcess(std::move(cb)));
}

void UpdateLotteryData(std::string_view log, OnRecvData cb) {
    Post(GetUpdateLotterDataURL(), {{"log", log}}, RawProcess(std::move(cb)));
}

void RequestVersionInfo(OnResponse<VersionResponse> cb) {
    Json body = GetProtolBodyWithBaseInfo();
    body["versionInfo"]["packageName"] = Settings::Get("app.identifier");
    Post(GetVersionUpdate(), body, TypedProcess<VersionResponse>(std::move(cb), "ServerVersionInfo"));
}

void GetActivityData(OnResponse<ActivityInfoResponse> cb) {
    Post(GetLotteryDataURL(), GetProtolBodyWithBaseInfo(),
         TypedProcess<ActivityInfoResponse>(std::move(cb), "ActivityInfoVO"));
}

void NoticeRequest(OnResponse<NoticeResponse> cb) {
    Post(GetNoticeURL(), GetProtolBodyWithBaseInfo(), TypedProcess<NoticeResponse>(std::move(cb), "NoticeVO"));
}

// An unset openId is sent as null rather than left out. Before InitWebService the error is logged
// and a body with empty texts is still returned. The package name and timestamp of BaseInfo are
// not included.
Json GetProtolBodyWithBaseInfo() {
    if (!g_client->baseInfo) Log::Error("base info not initialize");
    const BaseInfo info = g_client->baseInfo.value_or(BaseInfo());
    const Json openId = info.openId ? Json(*info.openId) : Json();
    return {{"baseInfo", {{"openId", openId}, {"channel", info.channel}, {"version", info.version}}}};
}

const ReqHeader* GetCommonHeader(std::string_view body, bool bCheckToken) {
    const std::optional<CommonHeaderParam>& param = g_client->commonHeaderParam;
    if (!param || (bCheckToken && param->token.empty())) {
        Log::Error("{}", param ? "Invalid token" : "Common header not initialize");
        return nullptr;
    }
    ReqHeader& header = g_client->cacheHeader;
    // Without clearing, an Authorization left from an earlier token would remain after that token
    // was removed.
    header.Clear();
    if (!param->token.empty()) header.Set("Authorization", param->token);
    header.Set("Content-Type", param->contentType);
    header.Set("appId", param->appId);
    header.Set("signMethod", param->signMethod);
    header.Set("testRequest", param->testRequest);
    // The body has to be the very text that is sent. The key is the token when there is one,
    // otherwise the secret.
    header.Set("sign", Encrypt_hmacSHA256(body, param->token.empty() ? param->secret : param->token));
    return &header;
}

bool ParseRecvData(const IResponse& response, Json& dataJson, std::string& error) {
    const Json reply = Json::parse(response.StringData(), nullptr, false);
    // Checked before the JSON, so an error page reports its status code instead of a parsing
    // failure.
    if (!response.IsSuccessed()) {
        error = fmt::format("Protol failed : {}", response.Code());
    } else if (reply.is_discarded()) {
        Log::Warning("The game service's reply is not JSON");
        error = "The reply is not JSON";
    } else if (const std::string code = TextOf(reply, "code", "-99999"); code != "0") {
        error = fmt::format("Protol error [{}] : {}", code, TextOf(reply, "status", "No status"));
    } else {
        // Here reply is surely an object, since for anything else TextOf gave -99999 above. That
        // matters because value throws on other types.
        dataJson = reply.value("data", Json());
        return true;
    }
    return false;
}

void DefaultProtolProcess(const IResponse& response, const OnRecvData& cb) {
    Json data;
    std::string error;
    const bool ok = ParseRecvData(response, data, error);
    cb(ok, ok ? data : Json(error));
}

std::string GetDomain() {
    return Settings::Get("hosts.game_service");
}

std::string GetLoginURL() {
    return UrlOf("login");
}

std::string GetQueryDailyTaskInfoURL() {
    return UrlOf("daily/loadTask");
}

std::string GetUpdateDailyTaskURL() {
    return UrlOf("daily/updateTask");
}

std::string GetGetDailyTaskRewardURL() {
    return UrlOf("daily/receiveReward");
}

std::string GetServerTimeURL() {
    return UrlOf("timestamp");
}

std::string GetVersionUpdate() {
    return UrlOf("version");
}

std::string GetLotteryDataURL() {
    return UrlOf("activity");
}

std::string GetUpdateLotterDataURL() {
    return UrlOf("logReport");
}

std::string GetNoticeURL() {
    return UrlOf("notice");
}

std::string GetSignInDailyInfoURL() {
    return UrlOf("signIn/dailyInfo");
}

std::string GetSignInHolidayInfoURL() {
    return UrlOf("signIn/holidayInfo");
}

std::string GetSignInDailyURL() {
    return UrlOf("signIn/daily");
}

std::string GetSignInHolidayURL() {
    return UrlOf("signIn/holiday");
}

std::string DicToJson(const Json& body) {
    std::string text = body.dump(-1, ' ', true, Json::error_handler_t::replace);
    // The service signs the very bytes, and expects the digits of an escape in capitals.
    constexpr std::size_t kDigits = 4;
    for (std::size_t at = text.find('\\'); at != text.npos; at = text.find('\\', at + 2)) {
        if (text[at + 1] != 'u') continue;
        for (char& digit : std::span(text).subspan(at + 2, kDigits)) digit = static_cast<char>(std::toupper(digit));
    }
    return text;
}

// A keyed digest that cannot be turned back into the body. Digest takes the key first, the reverse
// of the order here.
std::string Encrypt_hmacSHA256(std::string_view body, std::string_view secret) {
    return Digest::Hex(Digest::HmacSha256(secret, body));
}

// Removes quotes and braces, then splits at commas and colons: {"a":"b","c":"d"} gives a to b and
// c to d. Values must therefore contain none of these characters. The first of two equal keys
// wins, and a piece without a colon makes at throw.
std::map<std::string, std::string> FormattingTimeOfService(std::string serviceTime) {
    std::erase_if(serviceTime, [](char letter) { return letter == '"' || letter == '{' || letter == '}'; });
    std::map<std::string, std::string> fields;
    for (const std::string_view piece : Split(serviceTime, ',')) {
        const std::vector<std::string_view> parts = Split(piece, ':');
        fields.emplace(parts.front(), parts.at(1));
    }
    return fields;
}

}  // namespace MarlowWebServiceUtil

}  // namespace tide

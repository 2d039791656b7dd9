#include "publisher/web/marlow_web_service_util.h"

#include <cctype>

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

struct Client {
    bool initialised = false;
    std::string token, appId, secret, testRequest;
    BaseInfo baseInfo;
};

Slot<Client> g_client;

std::string UrlOf(std::string_view path) {
    return fmt::format("{}/marlow/gsp/{}", GetDomain(), path);
}

Json GetProtolBodyWithBaseInfo() {
    if (!g_client->initialised) Log::Error("base info not initialize");
    const BaseInfo& info = g_client->baseInfo;
    return {{"baseInfo",
             {{"openId", info.openId ? Json(*info.openId) : Json()},
              {"channel", info.channel},
              {"version", info.version}}}};
}

ReqHeader GetCommonHeader(std::string_view body) {
    const Client& client = *g_client;
    ReqHeader header;
    if (!client.initialised) {
        Log::Error("Common header not initialize");
        return header;
    }
    if (!client.token.empty()) header.Set("Authorization", client.token);
    header.Set("Content-Type", "application/json");
    header.Set("appId", client.appId);
    header.Set("signMethod", "HmacSHA256");
    header.Set("testRequest", client.testRequest);
    header.Set("sign", Encrypt_hmacSHA256(body, client.token.empty() ? client.secret : client.token));
    return header;
}

void Post(std::string_view path, const Json& body, OnRequestFinished finished) {
    const std::string text = DicToJson(body);
    WebRequestUtil::HttpPost(UrlOf(path), text, GetCommonHeader(text), std::move(finished));
}

std::string TextOf(const Json& object, const char* key, std::string_view absent) {
    if (!object.contains(key)) return std::string(absent);
    return object[key].is_string() ? object[key].get<std::string>() : object[key].dump();
}

/// The reply's data, or false and the error.
std::pair<bool, Json> ParseRecvData(const WebHttpResponse& response) {
    if (!response.IsSuccessed()) return {false, fmt::format("Protol failed : {}", response.Code())};
    const Json reply = Json::parse(response.StringData(), nullptr, false);
    if (reply.is_discarded()) {
        Log::Warning("The game service's reply is not JSON");
        return {false, "The reply is not JSON"};
    }
    const std::string code = TextOf(reply, "code", "-99999");
    if (code != "0") return {false, fmt::format("Protol error [{}] : {}", code, TextOf(reply, "status", "No status"))};
    return {true, reply.value("data", Json())};
}

OnRequestFinished DefaultProtolProcess(OnRecvData cb) {
    return [cb](const WebHttpResponse& response) {
        const auto [ok, data] = ParseRecvData(response);
        cb(ok, data);
    };
}

/// Leaves the member as it is when the key is absent or null; throws when the value is of another type.
template <class T>
void ReadMember(const Json& object, const char* key, T& member);

template <class T>
void Read(const Json& value, T& plain) {
    value.get_to(plain);
}

void Read(const Json& value, ServerVersionInfo& info) {
    ReadMember(value, "versionFlag", info.versionFlag);
    ReadMember(value, "updateInfo", info.updateInfo);
    ReadMember(value, "packageUrl", info.packageUrl);
}

void Read(const Json& value, std::optional<RedeemCode>& redeem) {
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
    for (const Json& entry : value.get_ref<const Json::array_t&>()) {
        NoticeVO& notice = notices.emplace_back();
        ReadMember(entry, "id", notice.id);
        ReadMember(entry, "title", notice.title);
        ReadMember(entry, "content", notice.content);
        ReadMember(entry, "startTime", notice.startTime);
        ReadMember(entry, "endTime", notice.endTime);
    }
}

template <class T>
void ReadMember(const Json& object, const char* key, T& member) {
    if (!object.is_object()) throw std::runtime_error("expected an object");
    if (object.contains(key) && !object[key].is_null()) Read(object[key], member);
}

template <class Response>
std::optional<Response> ReadResponse(const WebHttpResponse& response, std::string_view dataName) {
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
    return [cb, dataName](const WebHttpResponse& response) {
        const std::optional<Response> record = ReadResponse<Response>(response, dataName);
        cb(record ? &*record : nullptr);
    };
}

}  // namespace

void InitWebService(std::string appId, std::string secretKey, std::string channel, std::optional<std::string> openId,
                    bool isTest) {
    *g_client = {.initialised = true,
                 .appId = std::move(appId),
                 .secret = std::move(secretKey),
                 .testRequest = isTest ? "True" : "False",
                 .baseInfo = {std::move(openId), std::move(channel), std::string(System::Version()),
                              Settings::Get("app.identifier")}};
}

void SetToken(std::string token) {
    g_client->token = std::move(token);
}

std::string GetDomain() {
    return Settings::Get("hosts.game_service");
}

void Login(OnRecvData cb) {
    Post("login", GetProtolBodyWithBaseInfo(), DefaultProtolProcess([cb](bool ok, const Json& data) {
             const bool hasToken = ok && data.contains("token");
             SetToken(hasToken ? TextOf(data, "token", "") : "");
             if (hasToken || !ok) return cb(ok, data);
             cb(false, data.is_null() ? "No data segment" : "");
         }));
}

void QueryAllDailyTask(OnRecvData cb) {
    Post("daily/loadTask", GetProtolBodyWithBaseInfo(), DefaultProtolProcess(std::move(cb)));
}

void UpdateDailyTask(int id, int count, OnRecvData cb) {
    Json body = GetProtolBodyWithBaseInfo();
    body["taskId"] = id;
    body["count"] = count;
    Post("daily/updateTask", body, DefaultProtolProcess(std::move(cb)));
}

void GetDailyTaskReward(int id, OnRecvData cb) {
    Json body = GetProtolBodyWithBaseInfo();
    body["taskId"] = id;
    Post("daily/receiveReward", body, DefaultProtolProcess(std::move(cb)));
}

void GetServerTime(OnRecvData cb) {
    WebRequestUtil::HttpGet(UrlOf("timestamp"), {}, DefaultProtolProcess(std::move(cb)));
}

void UpdateLotteryData(std::string_view log, OnRecvData cb) {
    Post("logReport", {{"log", log}}, DefaultProtolProcess(std::move(cb)));
}

void RequestVersionInfo(OnResponse<VersionResponse> cb) {
    Json body = GetProtolBodyWithBaseInfo();
    body["versionInfo"]["packageName"] = g_client->baseInfo.packageName;
    Post("version", body, TypedProcess<VersionResponse>(std::move(cb), "ServerVersionInfo"));
}

void GetActivityData(OnResponse<ActivityInfoResponse> cb) {
    Post("activity", GetProtolBodyWithBaseInfo(), TypedProcess<ActivityInfoResponse>(std::move(cb), "ActivityInfoVO"));
}

void NoticeRequest(OnResponse<NoticeResponse> cb) {
    Post("notice", GetProtolBodyWithBaseInfo(), TypedProcess<NoticeResponse>(std::move(cb), "NoticeVO"));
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

std::string Encrypt_hmacSHA256(std::string_view body, std::string_view secret) {
    return Digest::Hex(Digest::HmacSha256(secret, body));
}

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

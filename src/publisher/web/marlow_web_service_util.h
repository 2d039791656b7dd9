#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/callback.h"
#include "platform/date_time.h"
#include "publisher/web/service_records.h"

namespace tide {

class IResponse;
struct ReqHeader;

/// The client of the publisher's game service. A request is a JSON body signed with HMAC-SHA256; every request is
/// answered exactly once, in a later frame, and none is retried. Neither the secret nor the token is ever logged.
namespace MarlowWebServiceUtil {

using Json = nlohmann::ordered_json;
/// Told true and the reply's data (null when it has none), or false and the error as a JSON string.
using OnRecvData = Callback<bool, const Json&>;
/// Told the reply, whatever its code; null when there was none that could be read.
template <class Response>
using OnResponse = Callback<const Response*>;

void InitWebService(std::string appId, std::string secretKey, std::string channel, std::optional<std::string> openId,
                    bool isTest);
/// While there is one, it is sent as the authorisation and signs in place of the secret.
void SetToken(std::string token);

void Login(OnRecvData cb);
void QueryAllDailyTask(OnRecvData cb);
void UpdateDailyTask(int id, int count, OnRecvData cb);
void GetDailyTaskReward(int id, OnRecvData cb);
void GetServerTime(OnRecvData cb);
void UpdateLotteryData(std::string_view log, OnRecvData cb);
void RequestVersionInfo(OnResponse<VersionResponse> cb);
void GetActivityData(OnResponse<ActivityInfoResponse> cb);
void NoticeRequest(OnResponse<NoticeResponse> cb);

/// The service has no sign-in: these send nothing and never call back.
inline void QuerySignInDailyInfo(const OnRecvData&) {}
inline void SubmitSignInDaily(int /*activityId*/, int /*signInWeek*/, int /*signInDay*/,
                              std::string_view /*signInType*/, const OnRecvData&) {}

/// What nearly every body begins with.
Json GetProtolBodyWithBaseInfo();
/// The headers that sign this body, good until the next call. Null before `InitWebService`, and when a token is asked
/// for and there is none.
const ReqHeader* GetCommonHeader(std::string_view body, bool bCheckToken = false);
/// Opens the envelope of a reply: true and its data, or false and the error.
bool ParseRecvData(const IResponse& response, Json& dataJson, std::string& error);
void DefaultProtolProcess(const IResponse& response, const OnRecvData& cb);

std::string GetDomain();
std::string GetLoginURL();
std::string GetQueryDailyTaskInfoURL();
std::string GetUpdateDailyTaskURL();
std::string GetGetDailyTaskRewardURL();
std::string GetServerTimeURL();
std::string GetVersionUpdate();
std::string GetLotteryDataURL();
std::string GetUpdateLotterDataURL();
std::string GetNoticeURL();
std::string GetSignInDailyInfoURL();
std::string GetSignInHolidayInfoURL();
std::string GetSignInDailyURL();
std::string GetSignInHolidayURL();

/// Compact, in insertion order, with everything but printable ASCII escaped.
std::string DicToJson(const Json& body);
/// In lower-case hexadecimal.
std::string Encrypt_hmacSHA256(std::string_view body, std::string_view secret);

/// Reads a flat object of the form {"a":"b"}.
std::map<std::string, std::string> FormattingTimeOfService(std::string serviceTime);
inline std::string DateTimeToString(DateTime time) {
    return time.ToText("yyyyMMddHHmmss");
}
inline std::optional<DateTime> StringToDateTime(std::string_view text) {
    return DateTime::Parse(text, "yyyyMMddHHmmss");
}

}  // namespace MarlowWebServiceUtil

}  // namespace tide

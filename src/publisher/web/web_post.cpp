/*
 * Enters a phone number in the prize draw and reports the outcome. ReqPostPhoneNum signs and sends
 * the request, and OnAnswer hears the reply later through the one stored callback. A readable
 * answer goes to that callback, whatever its code; a failed request reaches it as kFailed and is
 * also announced as an event.
 */
#include "publisher/web/web_post.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/scene/node.h"
#include "framework/events/event_manager.h"
#include "hub/crab/catch_crab_event.h"
#include "platform/digest.h"
#include "platform/format.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "publisher/sdk/sdk_manager.h"

namespace tide {
namespace {

using Json = nlohmann::ordered_json;

std::optional<LotteryMsg> ReadReply(const HttpResponse& response) {
    const Json reply = Json::parse(response.body, nullptr, false);
    // For a body that is not JSON, contains is false, so it ends here as well.
    if (!response.Ok() || !reply.contains("code") || !reply["code"].is_number_integer()) return std::nullopt;
    return LotteryMsg{ToInt(reply["code"].get<double>()),
                      reply.contains("msg") && reply["msg"].is_string() ? reply["msg"].get<std::string>() : ""};
}

}  // namespace

void WebPost::ReqPostPhoneNum(const std::string& phone, Callback<const LotteryMsg&> callback) {
    // Comes first because the user id below is taken from the SDK.
    if (!SDKManager::Instance()->IsSdkInitFinished()) return SendMessage(CatchCrabEvent::FailedSendPhoneNumber{});
    const std::string uid = SDKManager::Instance()->GetUserid();
    const auto timestamp = GetData<DataRuntime>()->GetServerTimestamp();
    const Json body = {{"uid", uid}, {"phonenumber", phone}, {"nickname", phone}, {"timestamp", timestamp}};
    // The values in the order of their keys: nickname, phonenumber, timestamp, uid.
    const std::string signature =
        Digest::Hex(Digest::HmacMd5(Settings::Get("lottery.key"), phone + phone + ToText(timestamp) + uid));

    HttpRequest request{
        Settings::Get("hosts.lottery") + "/api/invoke/pelvar_lottery_join",
        HttpRequest::Method::Post,
        {{"Content-Type", "application/json;charset=utf-8"}, {"sign-method", "hmac-md5"}, {"data-sign", signature}},
        body.dump(-1, ' ', false, Json::error_handler_t::replace)};
    // Stored before sending, so that OnAnswer finds it.
    m_lotteryCallback = std::move(callback);
    Http::Send(std::move(request), Callback<const HttpResponse&>(Bind(this, &WebPost::OnAnswer)));
}

void WebPost::OnAnswer(const HttpResponse& response) {
    // With no callback set, a failure sends no event either.
    if (!m_lotteryCallback) return;
    if (const std::optional<LotteryMsg> reply = ReadReply(response)) return m_lotteryCallback(*reply);
    m_lotteryCallback({LotteryMsg::kFailed, response.Ok() ? "The reply cannot be read" : response.error});
    SendMessage(CatchCrabEvent::FailedSendPhoneNumber{});
}

void WebPost::OnAwake() {
    GetNode().KeepAcrossLoads();
}

}  // namespace tide

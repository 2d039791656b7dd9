// What the web services answer. The rules run as in the game over the local publisher, but every request is answered
// with the input: its first byte picks the status, the rest is the body. Each input sends every request the game makes
// (the game service's, the clock's, the prize draw's and the remote texts') and runs frames until all are answered.
// Each must be answered exactly once; a body that cannot be read must leave only a warning behind.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/scene/node.h"
#include "platform/http.h"
#include "platform/log.h"
#include "publisher/remote/remote_config_manager.h"
#include "publisher/web/marlow_web_service_util.h"
#include "publisher/web/server_time.h"
#include "publisher/web/web_post.h"
#include "support/framework.h"
#include "support/rules.h"

namespace tide {
namespace {

HttpResponse g_reply;

bool Start() {
    StartRules();
    Log::SetPrintLevel(LogLevel::Error);
    Http::AnswerLocally("", [](const HttpRequest&) -> std::optional<HttpResponse> { return g_reply; });
    return true;
}

}  // namespace
}  // namespace tide

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tide;
    namespace Service = MarlowWebServiceUtil;
    static const bool started = Start();
    (void)started;
    if (size == 0) return 0;
    static constexpr int kStatuses[] = {200, 200, 200, 204, 304, 404, 500, 0};
    g_reply = {.status = kStatuses[data[0] % std::size(kStatuses)],
               .body = std::string(reinterpret_cast<const char*>(data) + 1, size - 1)};

    int answers = 0;
    int requests = 0;
    const auto heard = [&answers](auto&&...) { ++answers; };
    const auto ask = [&requests](auto send) {
        send();
        ++requests;
    };
    ask([&] { Service::Login(heard); });
    ask([&] { Service::QueryAllDailyTask(heard); });
    ask([&] { Service::UpdateDailyTask(1, 2, heard); });
    ask([&] { Service::GetDailyTaskReward(1, heard); });
    ask([&] { Service::GetServerTime(heard); });
    ask([&] { Service::UpdateLotteryData("log", heard); });
    ask([&] {
        Service::RequestVersionInfo([&answers](const VersionResponse* reply) {
            if (reply) (void)reply->data.packageUrl.size();
            ++answers;
        });
    });
    ask([&] {
        Service::GetActivityData([&answers](const ActivityInfoResponse* reply) {
            if (reply && reply->data.RedeemCode) (void)reply->data.RedeemCode->IsOpen;
            ++answers;
        });
    });
    ask([&] {
        Service::NoticeRequest([&answers](const NoticeResponse* reply) {
            if (reply) (void)reply->data.size();
            ++answers;
        });
    });
    const Ref<Node> node = Node::Create("Replies");
    node->Add<ServerTime>();
    ask([&] { node->Add<WebPost>()->ReqPostPhoneNum("13800000000", heard); });
    RemoteConfigManager::Instance()->StartGet();

    StepFrames(3);
    if (answers != requests) throw std::logic_error("a request was not answered exactly once");
    node->Destroy();
    StepFrames(1);
    return 0;
}

#include "standin/local_web.h"

#include <map>

#include "engine/assets/asset.h"
#include "platform/date_time.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/slot.h"
#include "standin/stand_in.h"

namespace tide {
namespace {

using StandIn::Fault;
using StandIn::Service;
using Answer = std::optional<std::string> (*)(std::string_view path);

Slot<std::map<std::string, std::string, std::less<>>> g_replacedTexts;

std::optional<std::string> ShippedText(std::string_view folder, std::string_view name) {
    const Asset<Blob> text = TryLoadAsset<Blob>(fmt::format("StandIn/{}/{}", folder, name));
    return text ? std::optional(text->Bytes()) : std::nullopt;
}

std::string_view LastPart(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

std::optional<std::string> AnswerTime(std::string_view) {
    return fmt::format(R"({{"status":0,"message":"","server_timestamp":{}}})",
                       (DateTime::UtcNow() - DateTime::UnixEpoch()).WholeSeconds());
}

std::optional<std::string> AnswerGameService(std::string_view path) {
    return ShippedText("Service", LastPart(path)).value_or(R"({"code":0,"status":"ok"})");
}

std::optional<std::string> AnswerRemoteText(std::string_view path) {
    const auto replaced = g_replacedTexts->find(LastPart(path));
    return replaced != g_replacedTexts->end() ? replaced->second : ShippedText("Remote", LastPart(path));
}

void Serve(std::string_view host, Service service, Answer answer) {
    Http::AnswerLocally(fmt::format("https://{}.stand-in.invalid/", host),
                        [service, answer](const HttpRequest& request) -> std::optional<HttpResponse> {
                            switch (StandIn::FaultOf(service)) {
                                case Fault::Hang: return std::nullopt;
                                case Fault::Fail: return HttpResponse{.status = 500, .error = "HTTP 500"};
                                case Fault::Nonsense:
                                    return HttpResponse{.status = 200, .body = "<html>a:\nb:c:d:e:f:g;\n"};
                                case Fault::None: break;
                            }
                            const std::optional<std::string> body = answer(request.url);
                            return body ? HttpResponse{.status = 200, .body = *body}
                                        : HttpResponse{.status = 404, .error = "HTTP 404"};
                        });
}

}  // namespace

void StandIn::SetRemoteText(std::string_view name, std::string_view text) {
    (*g_replacedTexts)[std::string(name)] = text;
}

void ServeWebLocally() {
    Serve("time", Service::Time, AnswerTime);
    Serve("game", Service::GameService, AnswerGameService);
    Serve("content", Service::RemoteTexts, AnswerRemoteText);
    Serve("lottery", Service::Lottery,
          [](std::string_view) { return std::optional<std::string>(R"({"code":0,"msg":"ok"})"); });
    Serve("environment", Service::Environment,
          [](std::string_view) { return std::optional<std::string>(R"({"enable_tips":false})"); });
}

}  // namespace tide

/*
 * Registers a handler for each of five hosts. A request first meets its service's fault, read at
 * that moment, and without one goes to an answer function that builds the body from the clock,
 * content texts, preferences or a constant. A body goes out with status 200, and the lack of one
 * as a 404.
 */
#include "standin/local_web.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/asset.h"
#include "platform/date_time.h"
#include "platform/digest.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/slot.h"
#include "standin/stand_in.h"

namespace tide {
namespace {

using StandIn::Fault;
using StandIn::Service;
using Answer = std::optional<std::string> (*)(const HttpRequest& request);

// The transparent std::less<> lets a string_view be looked up without building a string.
Slot<std::map<std::string, std::string, std::less<>>> g_replacedTexts;

std::optional<std::string> ShippedText(std::string_view folder, std::string_view name) {
    const Asset<Blob> text = TryLoadAsset<Blob>(fmt::format("StandIn/{}/{}", folder, name));
    return text ? std::optional(text->Bytes()) : std::nullopt;
}

std::string_view LastPart(std::string_view path) {
    // "a/notice" gives "notice". Without a slash rfind returns npos, and npos + 1 wraps to 0, so
    // the whole text is the name.
    return path.substr(path.rfind('/') + 1);
}

std::optional<std::string> AnswerTime(const HttpRequest&) {
    // Doubled braces are how fmt writes a single one.
    return fmt::format(R"({{"status":0,"message":"","server_timestamp":{}}})",
                       (DateTime::UtcNow() - DateTime::UnixEpoch()).WholeSeconds());
}

std::optional<std::string> AnswerGameService(const HttpRequest& request) {
    // An endpoint with no text of its own gets a plain success, so this service does not end in a
    // 404.
    return ShippedText("Service", LastPart(request.url)).value_or(R"({"code":0,"status":"ok"})");
}

std::optional<std::string> AnswerRemoteText(const HttpRequest& request) {
    const std::string_view name = LastPart(request.url);
    // Looked up at each request, so a text set while the game runs counts from the next request
    // on.
    const auto replaced = g_replacedTexts->find(name);
    return replaced != g_replacedTexts->end() ? replaced->second : ShippedText("Remote", name);
}

/// The prize draw takes each player once, and a number of eleven digits. It keeps only a digest of who has entered,
/// never the number.
std::optional<std::string> AnswerLottery(const HttpRequest& request) {
    // With exceptions turned off, a malformed body gives a discarded value. That is no object, so
    // the phone number comes out empty and is refused as invalid.
    const nlohmann::json entry = nlohmann::json::parse(request.body, nullptr, false);
    const auto text = [&entry](const char* key) {
        return entry.is_object() && entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : "";
    };
    const std::string phone = text("phonenumber");
    if (phone.size() != 11 || !std::ranges::all_of(phone, [](char c) { return c >= '0' && c <= '9'; }))
        return R"({"code":1,"msg":"invalid phone number"})";
    // Reached only with a valid number, so a mistyped one does not use up the player's entry.
    const std::string entered = "standin.lottery_entered." + Digest::Hex(Digest::Sha256(text("uid")));
    if (Preferences::Has(entered)) return R"({"code":3,"msg":"already entered"})";
    Preferences::SetInt(entered, 1);
    return R"({"code":0,"msg":"ok"})";
}

void Serve(std::string_view host, Service service, Answer answer) {
    Http::AnswerLocally(fmt::format("https://{}.stand-in.invalid/", host),
                        [service, answer](const HttpRequest& request) -> std::optional<HttpResponse> {
                            switch (StandIn::FaultOf(service)) {
                                case Fault::Hang: return std::nullopt;
                                case Fault::Fail: return HttpResponse{.status = 500, .error = "HTTP 500"};
                                // The status is a success, so the damage shows only to whoever
                                // parses the body.
                                case Fault::Nonsense:
                                    return HttpResponse{.status = 200, .body = "<html>a:\nb:c:d:e:f:g;\n"};
                                case Fault::None: break;
                            }
                            const std::optional<std::string> body = answer(request);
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
    Serve("lottery", Service::Lottery, AnswerLottery);
    Serve("environment", Service::Environment,
          [](const HttpRequest&) { return std::optional<std::string>(R"({"enable_tips":false})"); });
}

}  // namespace tide

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ordered_map.h"

namespace tide {

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    OrderedMap<std::string, std::string> headers;
    std::string body;
    float timeoutSeconds = 30;
    /// Told the bytes so far and in all (0 when unknown) while a transfer runs; false aborts it.
    std::function<bool(std::uint64_t received, std::uint64_t expected)> onProgress;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why no answer came, or "HTTP 404" for a status outside 200..299; empty on success.
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// Web requests over http and https, with certificates verified. Nothing here blocks.
namespace Http {

using Reply = std::function<void(const HttpResponse&)>;

/// `reply` is called exactly once, in a later frame, unless the game quits first.
void Send(HttpRequest request, Reply reply);

/// Gives the response, or nothing to let the request hang until it times out.
using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

/// Has the requests whose URL starts with the prefix answered inside the process; they never reach the network.
/// The responder that was added last is asked.
void AnswerLocally(std::string urlPrefix, Responder responder);

/// Moves the transfers on and delivers the replies. The host calls it once a frame.
void Poll();

/// Percent-encodes a text for use in a query or a form.
std::string Escape(std::string_view text);

}  // namespace Http
}  // namespace tide

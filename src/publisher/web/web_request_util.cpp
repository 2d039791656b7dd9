/*
 * Wraps the platform's HTTP calls in request and response objects. WebRequestUtil creates a
 * request, attaches the callback and sends it; when the answer arrives, the request hands a
 * response wrapper to that callback. The request keeps itself alive until then, so callers may
 * drop the returned pointer.
 */
#include "publisher/web/web_request_util.h"

#include <optional>

#include "platform/http.h"
#include "platform/log.h"

namespace tide {
namespace {

// Owns the reply that its accessors refer to, so their results must not outlive it.
class WebHttpResponse final : public IResponse {
public:
    explicit WebHttpResponse(HttpResponse response) : m_response(std::move(response)) {}

    std::span<const std::byte> Data() const override { return std::as_bytes(std::span(m_response.body)); }
    const std::string& StringData() const override { return m_response.body; }
    int Code() const override { return m_response.status == 0 ? kNoReply : m_response.status; }
    // A 304 counts as success too, although it normally has no body to parse.
    bool IsSuccessed() const override { return m_response.Ok() || m_response.status == kNotModified; }

private:
    static constexpr int kNotModified = 304;

    HttpResponse m_response;
};

class WebHttpRequest final : public IRequest, public std::enable_shared_from_this<WebHttpRequest> {
public:
    WebHttpRequest(std::string url, std::string data, const ReqHeader* header, RequestType type) {
        if (type != RequestType::RT_GET && type != RequestType::RT_POST) {
            Log::Error("Invalid type");
            // Leaves m_request empty, so Send returns false and the callback is never called.
            return;
        }
        m_request = {.url = std::move(url),
                     .method = type == RequestType::RT_POST ? HttpRequest::Method::Post : HttpRequest::Method::Get,
                     .body = std::move(data)};
        // Taken during construction, while the caller's record still holds this request's headers;
        // GetCommonHeader refills its record on the next call.
        if (header) m_request->headers = header->header;
    }

    bool Send() override {
        if (!m_request) return false;
        // Sharing ownership needs an object already held by a shared_ptr, which CreateRequest
        // provides.
        Http::Send(*m_request, [self = shared_from_this()](const HttpResponse& response) {
            if (response.status == 0) Log::Warning("{}", response.error);
            // The wrapper is a temporary that ends with this call, so a callback has to copy what
            // it keeps.
            self->onRequestFinish(*self, WebHttpResponse(response));
        });
        return true;
    }

private:
    std::optional<HttpRequest> m_request;
};

std::shared_ptr<IRequest> Sent(std::shared_ptr<IRequest> request, OnRequestFinished cb) {
    // Attached before sending, since the answer is delivered through it.
    request->onRequestFinish = std::move(cb);
    request->Send();
    return request;
}

}  // namespace

std::string ReqHeader::ToString() const {
    std::string text;
    // Each pair ends with a comma, the last one too: a=1,b=2, is the text for two headers. An
    // authorisation value is included like the rest.
    for (const auto& [key, value] : header) text += fmt::format("{}={},", key, value);
    return text;
}

std::shared_ptr<IRequest> WebRequestUtil::CreateRequest(std::string url, std::string data, const ReqHeader* header,
                                                        RequestType type) {
    return std::make_shared<WebHttpRequest>(std::move(url), std::move(data), header, type);
}

std::shared_ptr<IRequest> WebRequestUtil::HttpPost(std::string url, std::string data, const ReqHeader* header,
                                                   OnRequestFinished cb) {
    return Sent(CreateRequest(std::move(url), std::move(data), header, RequestType::RT_POST), std::move(cb));
}

std::shared_ptr<IRequest> WebRequestUtil::HttpGet(std::string url, const ReqHeader* header, OnRequestFinished cb) {
    return Sent(CreateRequest(std::move(url), {}, header, RequestType::RT_GET), std::move(cb));
}

}  // namespace tide

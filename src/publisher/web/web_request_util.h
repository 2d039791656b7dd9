#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "platform/http.h"

namespace tide {

/// Headers, in the order they were first set.
struct ReqHeader {
    OrderedMap<std::string, std::string> header;

    void Set(const std::string& key, std::string value) { header[key] = std::move(value); }
    /// Empty when absent.
    std::string Get(const std::string& key) const { return header.GetOr(key); }
    void Clear() { header.clear(); }
    std::string ToString() const;
};

/// How a request to the game service ended, with or without a reply.
class WebHttpResponse {
public:
    static constexpr int kNoReply = -99998;

    explicit WebHttpResponse(HttpResponse response) : m_response(std::move(response)) {}

    const std::string& StringData() const { return m_response.body; }
    /// The HTTP status, or `kNoReply`.
    int Code() const { return m_response.status == 0 ? kNoReply : m_response.status; }
    bool IsSuccessed() const { return m_response.Ok() || m_response.status == 304; }

private:
    HttpResponse m_response;
};

using OnRequestFinished = Callback<const WebHttpResponse&>;

namespace WebRequestUtil {

void HttpPost(std::string url, std::string data, const ReqHeader& header, OnRequestFinished cb);
void HttpGet(std::string url, const ReqHeader& header, OnRequestFinished cb);

}  // namespace WebRequestUtil

}  // namespace tide

#include "publisher/web/web_request_util.h"

#include "platform/log.h"

namespace tide {
namespace {

void Send(HttpRequest request, OnRequestFinished cb) {
    Http::Send(std::move(request), [cb](const HttpResponse& response) {
        if (response.status == 0) Log::Warning("{}", response.error);
        cb(WebHttpResponse(response));
    });
}

}  // namespace

std::string ReqHeader::ToString() const {
    std::string text;
    for (const auto& [key, value] : header) text += fmt::format("{}={},", key, value);
    return text;
}

void WebRequestUtil::HttpPost(std::string url, std::string data, const ReqHeader& header, OnRequestFinished cb) {
    Send({std::move(url), HttpRequest::Method::Post, header.header, std::move(data)}, std::move(cb));
}

void WebRequestUtil::HttpGet(std::string url, const ReqHeader& header, OnRequestFinished cb) {
    Send({std::move(url), HttpRequest::Method::Get, header.header}, std::move(cb));
}

}  // namespace tide

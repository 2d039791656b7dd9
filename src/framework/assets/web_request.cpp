/*
 * Fetches a URL over HTTP, or reads it as a local file when it has no HTTP scheme. Both ways end
 * by storing a response in the shared `Transfer`, and the first response stands. `IsDone` has to
 * be polled: it is what reads the local file and notices a stalled transfer.
 */
#include "framework/assets/web_request.h"

#include <string_view>

#include "framework/module/orvex_log.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace tide {
namespace {

constexpr float kComplete = 100;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// The limit on the whole transfer, put out of the way of the limit on stalling.
constexpr float kLongestTransferSeconds = 24 * 3600;

bool IsRemote(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

bool WebRequestBase::IsDone(bool checkTimeout) {
    if (!m_transfer) return false;
    // A local file is read at the first poll in a later frame, so it never completes in the frame
    // that asked for it.
    if (!Response() && m_transfer->askedInFrame && Clock::FrameCount() > *m_transfer->askedInFrame) ReadLocalFile();
    if (!Response() && checkTimeout) CheckTimeout();
    return Response() != nullptr;
}

float WebRequestBase::DownloadProgress() const {
    if (Response() && Response()->Ok()) return kComplete;
    // Nothing is expected until a size is reported, and this avoids dividing by zero. After that,
    // 512 of 2048 bytes give 25.
    if (!m_transfer || m_transfer->expected == 0) return 0;
    return kComplete * static_cast<float>(m_transfer->received) / static_cast<float>(m_transfer->expected);
}

void WebRequestBase::Send(HttpRequest request) {
    // One transfer per request: a second call is ignored, even after the first has finished.
    if (m_transfer) return;
    m_transfer = std::make_shared<Transfer>();
    m_latestBytes.reset();
    if (!IsRemote(URL)) {
        m_transfer->askedInFrame = Clock::FrameCount();
        return;
    }
    request.url = URL;
    request.timeoutSeconds = kLongestTransferSeconds;
    // The callbacks hold the transfer weakly, so they neither keep it alive nor touch it once the
    // request has dropped it.
    request.onProgress = [weak = std::weak_ptr(m_transfer)](std::uint64_t received, std::uint64_t expected) {
        const std::shared_ptr<Transfer> transfer = weak.lock();
        if (!transfer || transfer->response) return false;
        transfer->received = received;
        transfer->expected = expected;
        return true;
    };
    Http::Send(std::move(request), [weak = std::weak_ptr(m_transfer)](const HttpResponse& response) {
        const std::shared_ptr<Transfer> transfer = weak.lock();
        // A reply that arrives after a timeout is dropped, so the timeout's error remains.
        if (!transfer || transfer->response) return;
        transfer->response = response;
        transfer->received = response.body.size();
    });
}

const HttpResponse* WebRequestBase::Response() const {
    return m_transfer && m_transfer->response ? &*m_transfer->response : nullptr;
}

std::string WebRequestBase::Error() const {
    return Response() ? Response()->error : std::string();
}

void WebRequestBase::ReadLocalFile() {
    std::optional<std::string> bytes = Files::Read(URL);
    // The size is taken before the bytes are moved into the response.
    m_transfer->received = bytes ? bytes->size() : 0;
    m_transfer->response =
        bytes ? HttpResponse{.body = std::move(*bytes)} : HttpResponse{.error = "Cannot read the file"};
}

void WebRequestBase::CheckTimeout() {
    // `Send` empties `m_latestBytes`, which then differs from any count, even 0, so the first
    // check starts the clock. Each change in the count restarts it: `Timeout` limits the silence
    // between bytes, not the whole transfer.
    if (m_latestBytes != DownloadedBytes()) {
        m_latestBytes = DownloadedBytes();
        m_latestProgressTime = Clock::RealTime();
    }
    if (Clock::RealTime() - m_latestProgressTime <= Timeout) return;
    OrvexLog::Warning("Web request timeout : " + URL);
    m_transfer->response = HttpResponse{.error = "Request aborted"};
}

void WebGetRequest::DownLoad() {
    Send({.method = HttpRequest::Method::Get});
}

void WebGetRequest::ReportError() const {
    OrvexLog::Warning("WebGetRequest : " + URL + " Error : " + Error());
}

std::optional<std::string> WebGetRequest::GetData() const {
    // No value means either still running or failed; an empty file gives an empty string instead.
    if (!Response() || HasError()) return std::nullopt;
    return Response()->body;
}

std::optional<std::string> WebGetRequest::GetText() const {
    std::optional<std::string> text = GetData();
    // Only the text loses the mark; `GetData` returns the bytes as received.
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

}  // namespace tide

/*
 * Sends web requests through libcurl or hands them to responders inside the process, and delivers
 * the replies from Poll. Send files a Call in a shared list and picks its route: a responder whose
 * prefix matches, otherwise a Transfer on the one multi handle. Poll first lets libcurl work and
 * marks the finished transfers, then asks each waiting call for its response. A call that has one
 * leaves the list before its reply runs.
 */
#include "platform/http.h"

#include <algorithm>
#include <list>
#include <memory>
#include <vector>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/slot.h"

namespace tide::Http {
namespace {

constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxBodyBytes = std::size_t{256} << 20;

/// One request on its way through libcurl.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request)
        : m_multi(multi), m_easy(curl_easy_init()), m_onProgress(request.onProgress) {
        for (const auto& [name, value] : request.headers) {
            // libcurl reads "Name:" as an order to leave that header out, so a header with an
            // empty value is written "Name;", which sends it empty.
            const std::string line = value.empty() ? name + ';' : fmt::format("{}: {}", name, value);
            m_headers = curl_slist_append(m_headers, line.c_str());
        }
        curl_easy_setopt(m_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR,
                         request.url.starts_with("https") ? "https" : "http,https");
        curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
        curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
        // PumpAll gets the transfer back from this pointer, and the callbacks use the same
        // address, so the object must stay where it was built.
        curl_easy_setopt(m_easy, CURLOPT_PRIVATE, this);
        if (m_onProgress) {
            curl_easy_setopt(m_easy, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(m_easy, CURLOPT_XFERINFOFUNCTION, &Transfer::Progress);
            curl_easy_setopt(m_easy, CURLOPT_XFERINFODATA, this);
        }
        if (request.method == HttpRequest::Method::Post) {
            // The size goes first: COPYPOSTFIELDS copies that many bytes at once, and without a
            // size it would stop at the first zero byte.
            curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(m_easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        curl_multi_add_handle(m_multi, m_easy);
    }

    ~Transfer() {
        // The easy handle leaves the multi handle before it is freed, and the header list goes
        // last because the easy handle only points to it.
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        curl_slist_free_all(m_headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    static void PumpAll(CURLM* multi) {
        int left = 0;
        curl_multi_perform(multi, &left);
        while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->m_result = message->data.result;
        }
    }

    // Gives nothing while the transfer runs. The body is moved out, so a finished transfer can be
    // asked only once.
    std::optional<HttpResponse> TakeResponse() {
        if (!m_result) return std::nullopt;
        if (*m_result != CURLE_OK) return HttpResponse{.error = curl_easy_strerror(*m_result)};
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        return HttpResponse{static_cast<int>(status), std::move(m_body)};
    }

private:
    static std::size_t Receive(const char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->m_body;
        // A return value other than count makes libcurl abort the transfer with a write error, so
        // too large a body ends as a failed response.
        if (body.size() + count > kMaxBodyBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    static int Progress(void* transfer, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(transfer)->m_onProgress(received, expected) ? 0 : 1;
    }

    CURLM* m_multi;
    CURL* m_easy;
    decltype(HttpRequest::onProgress) m_onProgress;
    curl_slist* m_headers = nullptr;
    std::string m_body;
    std::optional<CURLcode> m_result;
};

/// A request that has not been replied to.
struct Call {
    HttpRequest request;
    Reply reply;
    /// Either the transfer, or the responder that has yet to be asked; with neither, the call waits for its deadline.
    std::unique_ptr<Transfer> transfer;
    Responder responder;
    double deadline = 0;
};

struct State {
    // Declared before the calls so that it is destroyed after them: each Transfer still needs it
    // to remove its handle.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, &curl_multi_cleanup};
    std::vector<std::pair<std::string, Responder>> responders;
    std::list<Call> calls;
};

Slot<State> g_http;

bool HasLineBreakInHeaders(const HttpRequest& request) {
    return std::ranges::any_of(request.headers, [](const auto& header) {
        // Name and value are joined so that one search covers both. A line break in either would
        // start a header line of its own.
        return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
    });
}

Responder ResponderFor(const HttpRequest& request) {
    if (HasLineBreakInHeaders(request)) {
        // Failing through a responder keeps the rule that a reply comes from Poll, never from
        // inside Send.
        return [](const HttpRequest&) { return HttpResponse{.error = "A header holds a line break"}; };
    }
    for (const auto& [prefix, responder] : g_http->responders) {
        if (request.url.starts_with(prefix)) return responder;
    }
    return nullptr;
}

std::optional<HttpResponse> ResponseTo(Call& call) {
    if (call.transfer) return call.transfer->TakeResponse();
    try {
        // The responder is cleared before it runs, so it is asked once; if it gives nothing, later
        // polls go on to the deadline below.
        if (call.responder) return std::exchange(call.responder, nullptr)(call.request);
    } catch (const std::exception& error) {
        Log::Error("A local web service failed: {}", error.what());
        return HttpResponse{.status = 500};
    }
    if (Clock::RealTime() < call.deadline) return std::nullopt;
    return HttpResponse{.error = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)};
}

void Deliver(const Reply& reply, HttpResponse response) {
    // 204 / 100 is 2 and stays a success; 404 / 100 is 4 and gets the error "HTTP 404".
    if (response.Ok() && response.status / 100 != 2) response.error = fmt::format("HTTP {}", response.status);
    try {
        if (reply) reply(response);
    } catch (const std::exception& error) {
        Log::Error("Handling a web reply failed: {}", error.what());
    }
}

}  // namespace

void Send(HttpRequest request, Reply reply) {
    Call& call = g_http->calls.emplace_back(Call{std::move(request), std::move(reply)});
    call.deadline = Clock::RealTime() + call.request.timeoutSeconds;
    call.responder = ResponderFor(call.request);
    if (call.responder) return;
    if (!g_http->multi) g_http->multi.reset(curl_multi_init());
    call.transfer = std::make_unique<Transfer>(g_http->multi.get(), call.request);
}

void AnswerLocally(std::string urlPrefix, Responder responder) {
    // Goes in front because ResponderFor takes the first match: the newest prefix wins even over a
    // longer, older one.
    g_http->responders.emplace(g_http->responders.begin(), std::move(urlPrefix), std::move(responder));
}

void Poll() {
    if (g_http->multi) Transfer::PumpAll(g_http->multi.get());

    // A reply may send again; those calls join the end of the list and wait for the next frame.
    std::list<Call>& calls = g_http->calls;
    auto next = calls.begin();
    for (std::size_t left = calls.size(); left > 0; --left) {
        const auto call = next++;
        if (auto response = ResponseTo(*call)) {
            // The reply is moved out and the call erased first, so its transfer is already freed
            // when the reply runs.
            const Reply reply = std::move(call->reply);
            calls.erase(call);
            Deliver(reply, std::move(*response));
        }
    }
}

std::string Escape(std::string_view text) {
    // libcurl takes length 0 as a request to measure the text up to a zero byte, which a
    // string_view need not have.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped.get();
}

}  // namespace tide::Http

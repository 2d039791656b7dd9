#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/http.h"

namespace tide {

/// A download that its owner polls, or that a routine waits for with `co_await`. It gives up when nothing has
/// arrived for `Timeout` seconds, however long the whole takes.
class WebRequestBase {
public:
    explicit WebRequestBase(std::string url) : URL(std::move(url)) {}
    virtual ~WebRequestBase() = default;

    /// Starts the download; a second call does nothing.
    virtual void DownLoad() = 0;
    /// Logs why it failed.
    virtual void ReportError() const = 0;

    /// With the flag, a download that has stalled for too long is aborted first.
    bool IsDone(bool checkTimeout = true);
    bool HasError() const { return !Error().empty(); }
    /// Empty unless it failed.
    std::string Error() const;
    /// From 0 to 100.
    float DownloadProgress() const;
    std::uint64_t DownloadedBytes() const { return m_transfer ? m_transfer->received : 0; }
    /// Forgets the download and what it brought.
    void Dispose() { m_transfer.reset(); }

    std::string URL;
    int Timeout = 60;
    std::any UserData;

protected:
    /// An address without "http://" or "https://" is a local file.
    void Send(HttpRequest request);
    /// Null while unfinished.
    const HttpResponse* Response() const;

private:
    /// Shared with the reply, which may come after the request is gone.
    struct Transfer {
        std::optional<HttpResponse> response;
        std::uint64_t received = 0;
        std::uint64_t expected = 0;
        /// For a local file: the frame in which it was asked for.
        std::optional<std::int64_t> askedInFrame;
    };

    void ReadLocalFile();
    void CheckTimeout();

    std::shared_ptr<Transfer> m_transfer;
    std::optional<std::uint64_t> m_latestBytes;
    double m_latestProgressTime = 0;
};

/// Fetches one file into memory.
class WebGetRequest final : public WebRequestBase {
public:
    using WebRequestBase::WebRequestBase;

    void DownLoad() override;
    void ReportError() const override;

    /// Nothing while unfinished, and after an error.
    std::optional<std::string> GetData() const;
    /// The same without a byte order mark.
    std::optional<std::string> GetText() const;
};

}  // namespace tide

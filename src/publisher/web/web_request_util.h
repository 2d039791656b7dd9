#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "engine/core/callback.h"
#include "platform/ordered_map.h"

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

enum class RequestType { RT_GET, RT_POST };

/// How a request ended, with or without a reply.
class IResponse {
public:
    /// The code of a request that got no reply.
    static constexpr int kNoReply = -99998;

    virtual ~IResponse() = default;
    virtual std::span<const std::byte> Data() const = 0;
    virtual const std::string& StringData() const = 0;
    /// The HTTP status, or `kNoReply`.
    virtual int Code() const = 0;
    /// Any status from 200 to 299, and 304.
    virtual bool IsSuccessed() const = 0;
};

class IRequest;
using OnRequestFinished = Callback<IRequest&, const IResponse&>;

/// One request. Once sent, it lives until it has finished, whether or not anyone holds it.
class IRequest {
public:
    virtual ~IRequest() = default;
    /// False when there is nothing to send, and then it never finishes.
    virtual bool Send() = 0;

    OnRequestFinished onRequestFinish;
};

/// The thin layer between the game service's client and the HTTP client.
namespace WebRequestUtil {

/// The headers are copied, so the caller may refill them at once.
std::shared_ptr<IRequest> CreateRequest(std::string url, std::string data, const ReqHeader* header, RequestType type);
/// These two also send it.
std::shared_ptr<IRequest> HttpPost(std::string url, std::string data, const ReqHeader* header, OnRequestFinished cb);
std::shared_ptr<IRequest> HttpGet(std::string url, const ReqHeader* header, OnRequestFinished cb);

}  // namespace WebRequestUtil

}  // namespace tide

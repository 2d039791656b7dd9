#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tide {

struct HttpResponse;

/// The prize draw's answer.
struct LotteryMsg {
    static constexpr int kAccepted = 0;
    static constexpr int kAlreadyEntered = 3;
    /// The game's own, for a request that failed.
    static constexpr int kFailed = 10;

    int code = kFailed;
    std::string msg;
};

/// Posts a phone number to the publisher's prize draw, signed with HMAC-MD5. The number is never logged.
class WebPost final : public Component {
public:
    /// While the SDK is not ready it only sends `CatchCrabEvent::FailedSendPhoneNumber`. The callback replaces that of
    /// any request still under way, and hears its answer too.
    void ReqPostPhoneNum(const std::string& phone, Callback<const LotteryMsg&> callback);

private:
    void OnAwake() override;
    void OnAnswer(const HttpResponse& response);

    Callback<const LotteryMsg&> m_lotteryCallback;
};

}  // namespace tide

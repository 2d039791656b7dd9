#pragma once

#include "engine/scene/component.h"
#include "platform/date_time.h"

namespace tide {

struct HttpResponse;

/// The publisher's clock: its last answer plus the real time since. It asks at once and then every half minute, and
/// keeps the last answer until a request fails.
class ServerTime final : public Component {
public:
    /// In local time; the minimum date while it has no answer.
    DateTime GetServerTimeNow() const;
    /// That as a stamp of the game's kind, which includes the device's offset from UTC; -1 without an answer.
    int GetUnixTimeSeconds() const;

private:
    void OnAwake() override;
    void OnUpdate() override;
    void Fetch();
    void OnAnswer(const HttpResponse& response);

    int m_timestamp = -1;
    /// The real time of the answer, and the game time of the last request.
    double m_timeSinceFocus = 0;
    double m_lastGetTime = 0;
};

}  // namespace tide

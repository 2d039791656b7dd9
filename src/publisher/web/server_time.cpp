/*
 * Polls the time service and extends its last answer with the real time elapsed since. Requests
 * are paced by game time, while the clock itself runs on real time. Without a positive stamp, both
 * getters report that there is no answer.
 */
#include "publisher/web/server_time.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/scene/node.h"
#include "framework/time/time_util.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace tide {
namespace {

constexpr double kGetTimeCD = 30;

}  // namespace

DateTime ServerTime::GetServerTimeNow() const {
    if (m_timestamp <= 0) return DateTime::Min();
    // Whole seconds only: a stamp of 1000 received at real time 50.0 gives 1002 at 52.7.
    return DateTime::UnixEpoch().AddSeconds(m_timestamp + std::trunc(Clock::RealTime() - m_timeSinceFocus)).ToLocal();
}

int ServerTime::GetUnixTimeSeconds() const {
    return m_timestamp <= 0 ? -1 : TimeUtil::GetUnixTimeSeconds(GetServerTimeNow());
}

void ServerTime::OnAwake() {
    GetNode().KeepAcrossLoads();
    Fetch();
}

void ServerTime::OnUpdate() {
    if (Clock::GameTime() - m_lastGetTime > kGetTimeCD) Fetch();
}

void ServerTime::Fetch() {
    // Marked at the request, not the answer, so a slow reply does not cause a new request every
    // frame.
    m_lastGetTime = Clock::GameTime();
    Http::Send({.url = Settings::Get("hosts.time") + "/api/v1/init/time"},
               Callback<const HttpResponse&>(Bind(this, &ServerTime::OnAnswer)));
}

void ServerTime::OnAnswer(const HttpResponse& response) {
    // Reset first, so each early exit below leaves no answer.
    m_timestamp = -1;
    if (!response.Ok()) return Log::Info("{}", response.error);
    try {
        const auto reply = nlohmann::json::parse(response.body);
        // Read as a double, which holds any number that may come.
        if (reply.value("status", 0.0) != 0) return;
        m_timestamp = ToInt(reply.value("server_timestamp", 0.0));
        m_timeSinceFocus = Clock::RealTime();
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("The time service's reply cannot be read: {}", error.what());
    }
}

}  // namespace tide

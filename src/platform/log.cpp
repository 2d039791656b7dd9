#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tide {
namespace {

// Not slots: whoever watches the log must also see what is logged while the slots are cleared.
LogLevel g_printLevel = LogLevel::Warning;

std::vector<LogListener*>& Listeners() {
    static std::vector<LogListener*> listeners;
    return listeners;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    static constexpr std::string_view kLabels[] = {"info", "warning", "error"};
    if (level >= g_printLevel) {
        const std::string line = fmt::format("{}: {}\n", kLabels[static_cast<int>(level)], text);
        std::fputs(line.c_str(), stderr);
    }
    for (LogListener* listener : std::vector(Listeners())) {
        if (std::ranges::count(Listeners(), listener)) listener->m_handler(level, text);
    }
}

void Log::SetPrintLevel(LogLevel level) {
    g_printLevel = level;
}

LogListener::LogListener(Handler handler) : m_handler(std::move(handler)) {
    Listeners().push_back(this);
}

LogListener::~LogListener() {
    std::erase(Listeners(), this);
}

}  // namespace tide

/*
 * Passes each message to the registered handlers in the order they were registered. The four level
 * functions all go through Send, which reads the one shared list. ToEngineLog has the shape of a
 * handler, so it can be registered like any other.
 */
#include "framework/module/orvex_log.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/slot.h"

namespace tide::OrvexLog {
namespace {

Slot<std::vector<Handler>> g_callbacks;

// A handler registered while a message is going out receives only later ones.
void Send(ELogLevel level, std::string_view text) {
    // A copy, since a callback may register another.
    for (const Handler& callback : std::vector(*g_callbacks)) callback(level, text);
}

}  // namespace

void RegisterCallback(Handler callback) {
    g_callbacks->push_back(std::move(callback));
}

void ToEngineLog(ELogLevel level, std::string_view text) {
    switch (level) {
        case ELogLevel::Log: return tide::Log::Write(LogLevel::Info, text);
        case ELogLevel::Warning: return tide::Log::Write(LogLevel::Warning, text);
        case ELogLevel::Error:
        case ELogLevel::Exception: return tide::Log::Write(LogLevel::Error, text);
    }
    // Reached only by a value outside the enumerators, such as a cast integer, and the exception
    // text is that number.
    throw std::logic_error(std::to_string(static_cast<int>(level)));
}

void Log(std::string_view text) {
    Send(ELogLevel::Log, text);
}

void Warning(std::string_view text) {
    Send(ELogLevel::Warning, text);
}

void Error(std::string_view text) {
    Send(ELogLevel::Error, text);
}

void Exception(std::string_view text) {
    Send(ELogLevel::Exception, text);
}

}  // namespace tide::OrvexLog

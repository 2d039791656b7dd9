#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace tide {

enum class LogLevel { Info, Warning, Error };

/// The one stream that every layer logs to. Main thread only.
namespace Log {

void Write(LogLevel level, std::string_view text);

/// Messages below this level still reach the listeners but are not printed.
void SetPrintLevel(LogLevel level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Receives every log message for as long as it lives.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend void Log::Write(LogLevel, std::string_view);

    Handler m_handler;
};

}  // namespace tide

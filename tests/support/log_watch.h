#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace tide {

/// Collects the errors and warnings logged while it lives. One is alive during every test, and an error that nobody
/// has taken out of it fails that test.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// The youngest watch alive.
    static LogWatch& Current();

    /// Forgets the errors that contain the text, and tells how many there were.
    int TakeErrors(std::string_view text) { return Take(m_errors, text); }
    int TakeWarnings(std::string_view text) { return Take(m_warnings, text); }
    const std::vector<std::string>& Errors() const { return m_errors; }

private:
    static int Take(std::vector<std::string>& lines, std::string_view text);

    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    LogListener m_listener;
    LogWatch* m_outer;
};

/// For tests: `EXPECT_EQ(TakeErrors("Not found"), 1)` both checks the error and excuses it.
inline int TakeErrors(std::string_view text) {
    return LogWatch::Current().TakeErrors(text);
}

inline int TakeWarnings(std::string_view text) {
    return LogWatch::Current().TakeWarnings(text);
}

}  // namespace tide

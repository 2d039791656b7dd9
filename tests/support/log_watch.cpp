/*
 * Keeps the living watches as a stack linked through `m_outer`, so they must be destroyed in
 * reverse order of creation.
 */
#include "support/log_watch.h"

#include <stdexcept>
#include <utility>

namespace tide {
namespace {

LogWatch* g_current = nullptr;

}  // namespace

// The listener is declared after both lists, so they exist before it starts and outlive it.
LogWatch::LogWatch()
    : m_listener([this](LogLevel level, std::string_view text) {
          if (level == LogLevel::Error) m_errors.emplace_back(text);
          if (level == LogLevel::Warning) m_warnings.emplace_back(text);
      }),
      m_outer(std::exchange(g_current, this)) {}

LogWatch::~LogWatch() {
    g_current = m_outer;
}

LogWatch& LogWatch::Current() {
    if (!g_current) throw std::logic_error("No LogWatch is alive");
    return *g_current;
}

// An empty text matches every line.
int LogWatch::Take(std::vector<std::string>& lines, std::string_view text) {
    return static_cast<int>(
        std::erase_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace tide

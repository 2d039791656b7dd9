/*
 * Appends time-stamped lines to a file that is opened for the first of them, and moves it aside
 * once it is full.
 */
#include "standin/bounded_log.h"

#include "platform/date_time.h"
#include "platform/files.h"

namespace tide {

BoundedLog::BoundedLog(std::string_view fileName) : m_path(Files::SaveFolder() / fileName) {}

void BoundedLog::Append(std::string_view line) {
    // Opening at the end makes the first position count what earlier runs have written.
    if (!m_file.is_open()) m_file.open(m_path, std::ios::app | std::ios::ate);
    if (m_file.tellp() >= kMostBytes) {
        m_file.close();
        std::error_code ignored;
        std::filesystem::rename(m_path, std::filesystem::path(m_path) += ".old", ignored);
        m_file.open(m_path, std::ios::trunc);
    }
    m_file << DateTime::Now().ToText() << ' ' << line.substr(0, kMostBytes) << std::endl;
}

}  // namespace tide

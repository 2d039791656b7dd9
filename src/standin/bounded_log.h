#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace tide {

/// A file of lines beside the save that never grows large: when it is full it becomes the one older file, and starts
/// afresh. It is made with its first line. Failing to write it is no concern of the game's.
class BoundedLog {
public:
    static constexpr std::streamoff kMostBytes = 256 * 1024;

    explicit BoundedLog(std::string_view fileName);

    void Append(std::string_view line);

private:
    std::filesystem::path m_path;
    std::ofstream m_file;
};

}  // namespace tide

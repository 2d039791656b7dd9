#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tide::FileUtility {

/// Replaces the file, making its folder if need be. Throws when that fails.
void CreateFile(const std::string& path, std::string_view bytes);
/// Makes the folder that the file would lie in.
void CreateFileDirectory(const std::string& path);
/// Empty when the file cannot be read.
std::string ReadFile(const std::string& path);
/// Throws when there is no such file.
std::int64_t GetFileSize(const std::string& path);

}  // namespace tide::FileUtility

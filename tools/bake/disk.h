#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// 32 hexadecimal digits that stand for the inputs, their order and their boundaries.
std::string Fingerprint(std::initializer_list<std::string_view> inputs);

/// The file's size and time of change, as a text to compare; empty if there is no such file.
std::string FileStamp(const std::filesystem::path& file);

std::filesystem::path UserCacheFolder();

/// If the files named by a fingerprint take more than `limit` bytes, removes the oldest until they take half of that.
void TrimCache(const std::filesystem::path& folder, std::uintmax_t limit);

/// Runs a program, with no shell, and gives all that it printed. Throws that text if the program fails.
std::string RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder);

}  // namespace tide

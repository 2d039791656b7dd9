#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, and the two folders the game knows.
namespace tide::Files {

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Makes the folders and replaces the file in one step, so nobody ever sees half of it. Throws when that fails.
void Write(const std::filesystem::path& file, std::string_view bytes);

std::filesystem::path ExecutableFolder();

/// The baked content: "../content" from the executable's folder, or "../share/tidemarket/content" when that is
/// missing, unless set.
std::filesystem::path ContentFolder();
void SetContentFolder(std::filesystem::path folder);

/// Where the game may write. The host sets it; asking before that throws, so no test can touch a player's save.
std::filesystem::path SaveFolder();
void SetSaveFolder(std::filesystem::path folder);
/// "tidemarket" in the user's data folder.
std::filesystem::path DefaultSaveFolder();

}  // namespace tide::Files

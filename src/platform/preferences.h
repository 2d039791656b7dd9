#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The key-value store that holds everything the game saves. Reads come from memory; the host commits the changes of
/// each frame as one transaction, so a kill at any moment leaves the state of some whole frame. Until a file is opened
/// the store lives in memory only.
namespace tide::Preferences {

/// A key that is missing, or holds another type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
/// A count of the changes to what the store holds: every set that changes a value, every removal, every `Open`. A
/// value read from the store may be kept while this stays the same.
std::uint64_t Changes();
std::vector<std::string> Keys();
void Remove(std::string_view key);
void RemoveAll();

/// Replaces what is in memory by "preferences.db" in the folder, which is made if need be. Throws when the folder
/// cannot be written or another copy of the game is using it. A damaged file is set aside and the store starts empty.
void Open(const std::filesystem::path& folder);
/// Where `Open` put the damaged file, if there was one: the player has to be told.
std::optional<std::filesystem::path> SetAsideFile();

/// Writes the changes. A failure is logged once and gives false; the next commit tries again.
bool Commit();
/// Whether the last commit failed, so that what changed since is not on disk: the player has to be told.
bool IsFailing();

}  // namespace tide::Preferences

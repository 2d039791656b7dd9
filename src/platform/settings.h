#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// What differs between installations: hosts, ids, secrets. Every key and its default is a `key = value` line in
/// "settings.ini" at the root of the sources, which is built into the program. Any other key throws.
namespace tide::Settings {

std::string Get(std::string_view key);
/// These two throw when the value is no whole number, or neither "true" nor "false".
int GetInt(std::string_view key);
bool GetBool(std::string_view key);

void Set(std::string_view key, std::string_view value);
/// Sets the keys that a file of the same form names. Throws, with file and line, at the first mistake.
void Overlay(const std::filesystem::path& file);

}  // namespace tide::Settings

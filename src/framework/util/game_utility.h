#pragma once

#include <algorithm>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/fields.h"
#include "platform/parse.h"
#include "platform/preferences.h"

/// Odds and ends of the game: flags in the preference store, the network's state, and plain texts and bytes.
namespace tide::GameUtility {

/// Flags are stored as the integers 1 and 0.
void PlayerSetBool(std::string_view key, bool value);
bool PlayerGetBool(std::string_view key, bool fallback = false);

/// Stored by the name that `TIDE_ENUM` gives the value.
template <class Enum>
void PlayerSetEnum(std::string_view key, Enum value) {
    Preferences::SetString(key, SplitWords(EnumNames(value)).at(static_cast<std::size_t>(value)));
}

/// Throws when the stored text names no value.
template <class Enum>
Enum PlayerGetEnum(std::string_view key, Enum fallback) {
    if (Preferences::Has(key)) ReadField(Preferences::GetString(key), fallback, FieldContext());
    return fallback;
}

bool CheckNetworkState();
bool IsWIFI();
bool IsMobileState();

/// The text without its tags and without "&nbsp;".
std::string GetSimpleText(std::string_view html);
bool IsHtmlText(std::string_view text);
/// Also appends the start and the length of each tag to `flags`, and adds the lengths to `count`; in UTF-16 units.
bool IsHtmlText(std::string_view text, std::vector<int>& flags, int& count);

/// The rest of the content from the first or last occurrence of the key; all of it when there is none.
std::string Substring(std::string_view content, std::string_view key, bool includeKey, bool firstMatch = true);

void CreateFile(const std::string& path, std::string_view bytes);

template <class T>
requires std::is_trivially_copyable_v<T> std::string StructToBytes(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof(T)};
}

/// Throws when too few bytes follow the offset.
template <class T>
requires std::is_trivially_copyable_v<T> T BytesToStruct(std::string_view bytes, std::size_t offset = 0) {
    if (bytes.substr(offset).size() < sizeof(T)) throw std::out_of_range("Too few bytes for the record");
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

template <class T>
bool ArraysEqual(std::span<const T> a, std::span<const T> b) {
    return std::ranges::equal(a, b);
}

}  // namespace tide::GameUtility

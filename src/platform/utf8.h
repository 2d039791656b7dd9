#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text is UTF-8 everywhere. Malformed bytes read as `kReplacement`, one for each byte.
namespace tide::Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

/// Reads the character that starts at byte `offset`, which must lie inside the text, and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// The UTF-16 units of the text, which is what the game's lengths and hashes count.
std::u16string ToUtf16(std::string_view text);
int Utf16Length(std::string_view text);
/// The longest start of the text that has at most so many UTF-16 units. Never splits a character.
std::string_view Utf16Prefix(std::string_view text, int units);

}  // namespace tide::Utf8

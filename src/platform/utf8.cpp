/*
 * Converts between UTF-8, code points and UTF-16. Next reads one character and moves the offset,
 * Append writes one, and the other functions loop over these two. Malformed input does not throw
 * but turns into the replacement character.
 */
#include "platform/utf8.h"

#include <bit>

namespace tide::Utf8 {
namespace {

constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and no characters of their own.
bool IsCharacter(char32_t code) {
    return code < kHighSurrogates || (code >= 0xE000 && code <= 0x10FFFF);
}

int ByteCount(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < kFirstPaired ? 3 : 4;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text.at(offset++));
    // The leading ones give the length of the sequence: none for ASCII, while a single one marks a
    // continuation byte, which cannot lead.
    const int count = std::countl_one(lead);
    if (count == 0) return lead;
    // The offset has passed only the lead byte, so decoding resumes at the byte after it.
    if (count == 1 || count > 4 || offset + count - 1 > text.size()) return kReplacement;

    // For E2 82 AC the count is 3: the lead leaves 2, and six bits from each further byte make
    // 0x20AC.
    char32_t character = lead & (0x7F >> count);
    for (const char byte : text.substr(offset, count - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    // The length test turns down overlong forms: C0 80 decodes to 0, which needs one byte, not
    // two.
    if (!IsCharacter(character) || ByteCount(character) != count) return kReplacement;
    offset += count - 1;
    return character;
}

void Append(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = kReplacement;
    const int count = ByteCount(character);
    const unsigned leadBits = count == 1 ? 0 : 0xFF00 >> count;
    text += static_cast<char>(leadBits | character >> 6 * (count - 1));
    for (int left = count - 2; left >= 0; --left) text += static_cast<char>(0x80 | (character >> 6 * left & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += Next(text, offset);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : Decode(text)) {
        if (character < kFirstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            // 0x1F600 becomes D83D DE00. The low half needs no subtraction, as 0x10000 has no bits
            // among the lowest ten.
            units += static_cast<char16_t>(kHighSurrogates + ((character - kFirstPaired) >> 10));
            units += static_cast<char16_t>(kLowSurrogates + (character & 0x3FF));
        }
    }
    return units;
}

int Utf16Length(std::string_view text) {
    return static_cast<int>(ToUtf16(text).size());
}

std::string_view Utf16Prefix(std::string_view text, int units) {
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        units -= Next(text, offset) < kFirstPaired ? 1 : 2;
        // A pair that does not fit whole is left out, so one unit of an emoji gives an empty
        // prefix.
        if (units < 0) return text.substr(0, start);
    }
    return text;
}

}  // namespace tide::Utf8

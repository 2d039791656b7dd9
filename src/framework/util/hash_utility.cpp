/*
 * Computes CRC-32 from a table built at compile time, and leaves MD5 and SHA-1 to the platform's
 * digests, which it only turns into text.
 */
#include "framework/util/hash_utility.h"

#include <array>

#include <fmt/format.h>

#include "platform/digest.h"

namespace tide::HashUtility {
namespace {

// Written with its bits reversed, to suit the shifts to the right below.
constexpr std::uint32_t kCrcPolynomial = 0xEDB88320;

constexpr auto kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kCrcPolynomial : 0);
        table[byte] = crc;
    }
    return table;
}();

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
    // Starting from all ones makes leading zero bytes count. Empty input gives 0.
    std::uint32_t crc = ~0U;
    for (const char byte : bytes) crc = (crc >> 8) ^ kCrcTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFF];
    return ~crc;
}

std::string Crc32Text(std::string_view bytes) {
    // Padded to eight digits, so 0x1A becomes "0000001a".
    return fmt::format("{:08x}", Crc32(bytes));
}

std::string Md5Text(std::string_view bytes) {
    return Digest::Hex(Digest::Md5(bytes));
}

std::string Sha1Text(std::string_view bytes) {
    return Digest::Hex(Digest::Sha1(bytes));
}

}  // namespace tide::HashUtility

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Checksums of any bytes, such as a text or a file's content. The texts are lower-case hexadecimal.
namespace tide::HashUtility {

/// The standard CRC-32 of IEEE 802.3.
std::uint32_t Crc32(std::string_view bytes);

std::string Crc32Text(std::string_view bytes);
std::string Md5Text(std::string_view bytes);
std::string Sha1Text(std::string_view bytes);

}  // namespace tide::HashUtility

#pragma once

#include <string>
#include <string_view>

/// Hashes and signatures. They take and give raw bytes; `Hex` makes text of those.
namespace tide::Digest {

std::string Sha256(std::string_view bytes);
std::string HmacMd5(std::string_view key, std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// Lower case.
std::string Hex(std::string_view bytes);

}  // namespace tide::Digest

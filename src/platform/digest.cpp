/*
 * Computes SHA-256 hashes and HMAC signatures through OpenSSL's one-shot calls, with no state kept
 * between them. The public functions pick an algorithm for two private helpers, which throw when
 * OpenSSL reports failure.
 */
#include "platform/digest.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace tide::Digest {
namespace {

const unsigned char* Unsigned(std::string_view bytes) {
    // A default string_view holds a null pointer, so an empty one gets a real address while its
    // length stays 0.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

std::string Hash(const EVP_MD* method, std::string_view bytes) {
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(Unsigned(bytes), bytes.size(), hash, &size, method, nullptr)) {
        throw std::runtime_error(fmt::format("{} is not available", EVP_MD_get0_name(method)));
    }
    return {hash, hash + size};
}

std::string Sign(const EVP_MD* method, std::string_view key, std::string_view bytes) {
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!HMAC(method, Unsigned(key), static_cast<int>(key.size()), Unsigned(bytes), bytes.size(), hash, &size)) {
        throw std::runtime_error(fmt::format("HMAC-{} is not available", EVP_MD_get0_name(method)));
    }
    return {hash, hash + size};
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    return Hash(EVP_sha256(), bytes);
}

std::string HmacMd5(std::string_view key, std::string_view bytes) {
    return Sign(EVP_md5(), key, bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    return Sign(EVP_sha256(), key, bytes);
}

std::string Hex(std::string_view bytes) {
    std::string text;
    // Reading each byte as unsigned keeps 0xe9 at 233 and its text at "e9"; as a signed char it
    // would be -23.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

}  // namespace tide::Digest

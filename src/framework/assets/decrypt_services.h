#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/assets/bundle_services.h"

namespace tide {

enum class EDecryptMethod { GetDecryptOffset, GetDecryptBinary };

/// Gets at the data of a bundle that is stored in protected form: either from an offset in its file, or whole.
class IDecryptServices {
public:
    virtual ~IDecryptServices() = default;

    virtual EDecryptMethod DecryptType() const = 0;
    virtual std::uint64_t GetDecryptOffset(const AssetBundleInfo& info) = 0;
    virtual std::string GetDecryptBinary(const AssetBundleInfo& info) = 0;
};

/// The game's protection: an ordinary bundle behind a few filler bytes.
class OffsetDecrypterServices final : public IDecryptServices {
public:
    static constexpr std::uint64_t kOffset = 7;

    EDecryptMethod DecryptType() const override { return EDecryptMethod::GetDecryptOffset; }
    std::uint64_t GetDecryptOffset(const AssetBundleInfo&) override { return kOffset; }
    std::string GetDecryptBinary(const AssetBundleInfo&) override {
        throw std::logic_error("GetDecryptBinary is not implemented");
    }
};

}  // namespace tide

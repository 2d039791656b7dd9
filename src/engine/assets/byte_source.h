#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/assets/asset.h"

namespace tide {

/// The baked bytes of an asset, read a part at a time: for a large file of which only a little is ever needed, such as
/// a font with many more characters than the game shows.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    virtual std::uint64_t Size() const = 0;
    /// Fills `into` from `offset` on. Throws when that part cannot be read.
    virtual void Read(std::uint64_t offset, std::span<std::uint8_t> into) const = 0;
    /// All the bytes, where they are in memory; null where each part is read when asked for.
    virtual const std::uint8_t* InMemory() const { return nullptr; }
};

/// The bytes of a loaded file.
class BlobSource final : public ByteSource {
public:
    explicit BlobSource(Asset<Blob> blob) : m_blob(std::move(blob)) {}

    std::uint64_t Size() const override { return m_blob->Bytes().size(); }
    void Read(std::uint64_t offset, std::span<std::uint8_t> into) const override;
    const std::uint8_t* InMemory() const override {
        return reinterpret_cast<const std::uint8_t*>(m_blob->Bytes().data());
    }

private:
    Asset<Blob> m_blob;
};

/// The bytes of the file at a location, read in place where its bundle keeps them as they are, else loaded whole; null
/// when there is none. A damaged entry gives null, and a warning.
std::shared_ptr<const ByteSource> OpenBytesAt(std::string_view location);

}  // namespace tide

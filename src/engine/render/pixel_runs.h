#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// Packs straight-alpha RGBA pixels as runs and literals, premultiplying them. Our pictures are mostly flat colour, so
/// this is small, and it unpacks at the speed of a copy: a first draw never hitches on it.
std::string PackPixels(std::span<const std::uint8_t> rgba);

/// The premultiplied RGBA pixels. Throws unless `packed` holds exactly `count` of them.
std::vector<std::uint8_t> UnpackPixels(std::string_view packed, std::size_t count);

/// Unpacks the same a part at a time, so that a large picture is never whole in memory on its way to the GPU.
class PixelUnpacker {
public:
    /// `packed` must outlive it.
    PixelUnpacker(std::string_view packed, std::size_t count);

    /// Fills all of `rgba` with the pixels that follow. Throws when they run out or are damaged.
    void Next(std::span<std::uint8_t> rgba);
    /// Throws unless all `count` have been read and nothing follows them.
    void Finish() const;

private:
    void StartRun();

    std::string_view m_packed;
    /// Of the pixels that no run has covered yet.
    std::size_t m_uncoveredBytes;
    const char* m_from = nullptr;
    std::size_t m_runBytes = 0;
    bool m_repeats = false;
};

}  // namespace tide

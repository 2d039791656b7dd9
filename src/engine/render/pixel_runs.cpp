#include "engine/render/pixel_runs.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace tide {
namespace {

// A header byte holds the length less one; with this bit one pixel follows and repeats, else that many follow.
constexpr unsigned kRepeat = 0x80;
constexpr std::size_t kLongest = 128;
constexpr std::size_t kPixelBytes = 4;

using Pixel = std::array<std::uint8_t, kPixelBytes>;

std::vector<Pixel> Premultiplied(std::span<const std::uint8_t> rgba) {
    std::vector<Pixel> pixels(rgba.size() / kPixelBytes);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint8_t* from = &rgba[i * kPixelBytes];
        for (int c = 0; c < 3; ++c) pixels[i][c] = static_cast<std::uint8_t>((from[c] * from[3] + 127) / 255);
        pixels[i][3] = from[3];
    }
    return pixels;
}

}  // namespace

std::string PackPixels(std::span<const std::uint8_t> rgba) {
    const std::vector<Pixel> pixels = Premultiplied(rgba);
    const auto repeatsAt = [&](std::size_t i) { return i + 1 < pixels.size() && pixels[i] == pixels[i + 1]; };
    std::string packed;
    for (std::size_t at = 0, length = 1; at < pixels.size(); at += length) {
        const bool repeat = repeatsAt(at);
        const std::size_t limit = std::min(kLongest, pixels.size() - at);
        length = 1;
        while (length < limit && (repeat ? pixels[at + length] == pixels[at] : !repeatsAt(at + length))) ++length;
        packed += static_cast<char>((length - 1) | (repeat ? kRepeat : 0));
        packed.append(reinterpret_cast<const char*>(&pixels[at]), (repeat ? 1 : length) * kPixelBytes);
    }
    return packed;
}

std::vector<std::uint8_t> UnpackPixels(std::string_view packed, std::size_t count) {
    if (count > packed.size() * kLongest) throw std::runtime_error("a picture is cut short");
    std::vector<std::uint8_t> rgba(count * kPixelBytes);
    std::size_t done = 0;
    while (!packed.empty()) {
        const unsigned header = static_cast<std::uint8_t>(packed[0]);
        const std::size_t bytes = ((header & ~kRepeat) + 1) * kPixelBytes;
        const std::size_t stored = (header & kRepeat) ? kPixelBytes : bytes;
        if (packed.size() <= stored || bytes > rgba.size() - done) throw std::runtime_error("a picture is damaged");
        if (header & kRepeat) {
            for (std::size_t i = 0; i < bytes; i += kPixelBytes) std::memcpy(&rgba[done + i], &packed[1], kPixelBytes);
        } else {
            std::memcpy(&rgba[done], &packed[1], bytes);
        }
        done += bytes;
        packed.remove_prefix(1 + stored);
    }
    if (done != rgba.size()) throw std::runtime_error("a picture is cut short");
    return rgba;
}

}  // namespace tide

/*
 * Turns RGBA pixels into a byte string of runs and back, premultiplying the colour on the way in.
 * Packing works on a full copy of the picture; unpacking walks the string once, run by run, into
 * whatever buffer the caller hands over. A `PixelUnpacker` keeps its place between calls, so parts
 * come out in order, and `Finish` belongs at the end, to check that pixels and bytes ran out
 * together.
 */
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
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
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
    // Pixels A A A B C C become 0x82 A, 0x00 B, 0x81 C: a literal stops where two equal pixels
    // begin, so that they start a run of their own.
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
    PixelUnpacker unpacker(packed, count);
    std::vector<std::uint8_t> rgba(count * kPixelBytes);
    unpacker.Next(rgba);
    unpacker.Finish();
    return rgba;
}

PixelUnpacker::PixelUnpacker(std::string_view packed, std::size_t count)
    : m_packed(packed), m_uncoveredBytes(count * kPixelBytes) {
    // A byte stands for 128 pixels at the most, so 10 bytes cannot hold more than 1280.
    // `UnpackPixels` relies on this check coming before it allocates room for `count`.
    if (count > packed.size() * kLongest) throw std::runtime_error("a picture is cut short");
}

void PixelUnpacker::Next(std::span<std::uint8_t> rgba) {
    for (std::size_t done = 0; done < rgba.size();) {
        if (m_runBytes == 0) StartRun();
        const std::size_t bytes = std::min(m_runBytes, rgba.size() - done);
        // A repeat leaves `m_from` on its one pixel, so a run can be split between calls. `rgba`
        // must hold whole pixels, as a repeat copies four bytes at a time.
        if (m_repeats) {
            for (std::size_t i = 0; i < bytes; i += kPixelBytes) std::memcpy(&rgba[done + i], m_from, kPixelBytes);
        } else {
            std::memcpy(&rgba[done], m_from, bytes);
            m_from += bytes;
        }
        done += bytes;
        m_runBytes -= bytes;
    }
}

void PixelUnpacker::Finish() const {
    if (!m_packed.empty()) throw std::runtime_error("a picture is damaged");
    if (m_uncoveredBytes > 0 || m_runBytes > 0) throw std::runtime_error("a picture is cut short");
}

void PixelUnpacker::StartRun() {
    if (m_packed.empty()) throw std::runtime_error("a picture is cut short");
    const unsigned header = static_cast<std::uint8_t>(m_packed[0]);
    const std::size_t bytes = ((header & ~kRepeat) + 1) * kPixelBytes;
    m_repeats = (header & kRepeat) != 0;
    const std::size_t stored = m_repeats ? kPixelBytes : bytes;
    // The header takes a byte besides `stored`, hence `<=`. A run that reaches past `count` is
    // refused too.
    if (m_packed.size() <= stored || bytes > m_uncoveredBytes) throw std::runtime_error("a picture is damaged");
    m_from = &m_packed[1];
    m_runBytes = bytes;
    m_uncoveredBytes -= bytes;
    m_packed.remove_prefix(1 + stored);
}

}  // namespace tide

#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include <malloc.h>

#include "engine/render/bytes.h"
#include "engine/render/gpu.h"
#include "engine/render/pixel_runs.h"
#include "platform/slot.h"
#include "platform/system.h"

namespace tide {
namespace {

constexpr int kLongestSide = 8192;
constexpr int kHeldRowStep = 64;
/// The driver's copy of a texture from which the heap is worth handing back; smaller ones leave holes that the next
/// allocations fill.
constexpr std::size_t kLargeBytes = std::size_t{256} << 10;

/// Textures can go on a loader's thread, when what was loaded is not wanted.
std::atomic<bool> g_largeTextureGone = false;

/// How far the resident memory may grow above its lowest since the last hand-back before the heap is handed back
/// again: the driver's blocks of each draw come and go in sizes that leave the heap's free pages spread out.
constexpr std::int64_t kResidentGrowth = std::int64_t{3} << 20;
/// Nor while it grows by more than this from one look to the next, as while a window opens.
constexpr std::int64_t kStillGrowing = std::int64_t{256} << 10;
/// While the resident memory stands still (within this from one look to the next) it is looked at in one frame of
/// `kFramesPerCalmLook`, and in every frame once it moves: the system works it out afresh each time, which after a
/// drawn frame, with the game's data out of the caches, costs as much as a thirtieth of the hall's logic.
constexpr std::int64_t kCalm = std::int64_t{64} << 10;
constexpr int kFramesPerCalmLook = 8;
struct ResidentWatch {
    /// Since the last hand-back; none yet while negative.
    std::int64_t lowest = -1;
    /// At the last look.
    std::int64_t last = 0;
    /// Until the next look.
    int framesLeft = 0;
};
Slot<ResidentWatch> g_resident;

}  // namespace

Texture::Texture(Kind kind, int width, int height) : m_kind(kind), m_width(width), m_height(height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
        throw std::runtime_error(fmt::format("a texture cannot be {} x {} pixels", width, height));
    }
}

Texture::~Texture() {
    const std::size_t bytes = static_cast<std::size_t>(m_width) * m_height * (m_kind == Kind::SingleChannel ? 1 : 4);
    if (m_onGpu && bytes >= kLargeBytes) g_largeTextureGone = true;
}

void Texture::HandBackFreedMemory() {
    ResidentWatch& watch = *g_resident;
    const bool largeTextureGone = g_largeTextureGone.exchange(false);
    if (!largeTextureGone && watch.lowest >= 0 && --watch.framesLeft > 0) return;
    const std::int64_t resident = System::ResidentBytes();
    watch.framesLeft = std::abs(resident - watch.last) < kCalm ? kFramesPerCalmLook : 1;
    const bool settled = resident < watch.last + kStillGrowing;
    watch.last = resident;
    if (largeTextureGone || watch.lowest < 0 || (settled && resident > watch.lowest + kResidentGrowth)) {
        malloc_trim(0);
        watch.lowest = System::ResidentBytes();
    } else {
        watch.lowest = std::min(watch.lowest, resident);
    }
}

std::string Texture::Encode(int width, int height, std::span<const std::uint8_t> rgba, TextureOptions options) {
    if (rgba.size() != std::size_t{4} * width * height) throw std::runtime_error("the pixels do not fill the texture");
    ByteWriter writer;
    writer.Put<std::int32_t>(width);
    writer.Put<std::int32_t>(height);
    writer.Put<std::uint8_t>(options.repeat);
    writer.Put<std::uint8_t>(options.mipmaps);
    return writer.Take() + PackPixels(rgba);
}

Asset<Texture> Texture::Decode(std::string_view bytes) {
    ByteReader reader(bytes);
    const int width = reader.Get<std::int32_t>();
    const int height = reader.Get<std::int32_t>();
    Asset<Texture> texture(new Texture(Kind::Picture, width, height));
    texture->m_options.repeat = reader.Get<std::uint8_t>() != 0;
    texture->m_options.mipmaps = reader.Get<std::uint8_t>() != 0;
    texture->m_packedPixels = reader.Rest();
    return texture;
}

Asset<Texture> Texture::FromPixels(int width, int height, std::span<const std::uint8_t> rgba, TextureOptions options) {
    return Decode(Encode(width, height, rgba, options));
}

Asset<Texture> Texture::SingleChannel(int width, int height) {
    Asset<Texture> texture(new Texture(Kind::SingleChannel, width, height));
    return texture;
}

Asset<Texture> Texture::Target(int width, int height) {
    return Asset<Texture>(new Texture(Kind::Target, width, height));
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> values) {
    const bool fits = std::min({x, y, width, height}) >= 0 && width <= m_width - x && height <= m_height - y;
    if (m_kind != Kind::SingleChannel || !fits || values.size() < static_cast<std::size_t>(width) * height) {
        throw std::runtime_error("the block does not fit the texture");
    }
    if (y < m_letGoAbove) throw std::runtime_error("the block lies above the rows that were let go");
    DropRowsLetGo();
    if (y + height > HeldEnd()) {
        // Held in steps, so that a page filled row by row is seldom moved.
        const int held = std::min(m_height, (y + height + kHeldRowStep - 1) / kHeldRowStep * kHeldRowStep);
        const std::size_t size = static_cast<std::size_t>(held - m_firstHeldRow) * m_width;
        m_values.reserve(size);
        m_values.resize(size);
    }
    for (int row = 0; row < height; ++row) {
        std::copy_n(values.begin() + row * width, width,
                    m_values.begin() + static_cast<std::ptrdiff_t>(y + row - m_firstHeldRow) * m_width + x);
    }
    m_staleFrom = m_staleFrom < m_staleTo ? std::min(m_staleFrom, y) : y;
    m_staleTo = std::max(m_staleTo, y + height);
}

void Texture::LetGoAbove(int row) {
    m_letGoAbove = std::clamp(row, m_letGoAbove, m_height);
    DropRowsLetGo();
}

void Texture::DropRowsLetGo() {
    const int last = std::min(m_letGoAbove, HeldEnd());
    const bool onGpu = m_onGpu && (m_staleFrom >= m_staleTo || m_staleFrom >= last);
    if (last <= m_firstHeldRow || !onGpu) return;
    m_values.erase(m_values.begin(), m_values.begin() + static_cast<std::ptrdiff_t>(last - m_firstHeldRow) * m_width);
    m_values.shrink_to_fit();
    m_firstHeldRow = last;
}

TIDE_ASSET(Texture, Texture::kExtension);

}  // namespace tide

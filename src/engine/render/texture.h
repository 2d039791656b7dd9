#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/maths.h"

namespace tide {

struct GpuTexture;

struct TextureOptions {
    /// Tiles instead of stretching its edge.
    bool repeat = false;
    /// Keeps smaller copies, for what is seen from afar or at a slant. Drawing costs more.
    bool mipmaps = false;
};

/// A picture to draw with. Its pixels are unpacked and handed to the GPU when it is first drawn, so a run that draws
/// nothing needs no GL. Rows run from the top, and so does the texture coordinate v.
class Texture final : public AssetBase {
public:
    static constexpr const char* kExtension = ".texture";

    /// The baked form of straight-alpha RGBA pixels.
    static std::string Encode(int width, int height, std::span<const std::uint8_t> rgba, TextureOptions options = {});
    static Asset<Texture> Decode(std::string_view bytes);

    static Asset<Texture> FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                     TextureOptions options = {});
    /// One byte a pixel, all 0 until written. Plain shading reads it as the alpha of white. Only the rows down to the
    /// lowest written are kept in memory beside the GPU's copy.
    static Asset<Texture> SingleChannel(int width, int height);
    /// For a camera to draw into.
    static Asset<Texture> Target(int width, int height);

    ~Texture() override;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return Vec2(m_width, m_height); }

    /// Replaces a block of a single-channel texture with `width` x `height` bytes. Throws if it does not fit, or lies
    /// above a row that was let go.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> values);
    /// Says that the rows of a single-channel texture above `row` will not be written again. Once the GPU has them,
    /// they are no longer kept beside its copy, so a texture that is made again in a new GL context has them empty.
    void LetGoAbove(int row);

    /// Hands the heap's free pages back to the system in the frame after a large texture that was drawn has gone, or
    /// once the resident memory, no longer growing from one look to the next (a few frames apart), stands a few MB
    /// above its lowest since the last time. The driver keeps its copy of a picture in the heap, and the next window's
    /// pages seldom fit the hole that one leaves, so they would pile up on top of it; its blocks of each draw, which
    /// come and go in all sizes, leave free pages spread through the heap. Called once a frame, after the last frame's
    /// drawing, by when the driver has let go of what it drew with.
    static void HandBackFreedMemory();

private:
    friend class Gpu;
    enum class Kind { Picture, SingleChannel, Target };

    Texture(Kind kind, int width, int height);

    /// The row below the last that `m_values` holds.
    int HeldEnd() const { return m_firstHeldRow + static_cast<int>(m_values.size() / m_width); }
    /// Stops holding the rows that were let go, if the GPU has them.
    void DropRowsLetGo();

    Kind m_kind;
    int m_width;
    int m_height;
    TextureOptions m_options;
    /// A single-channel texture's rows from `m_firstHeldRow` down to the lowest that was written; those below are 0.
    std::vector<std::uint8_t> m_values;
    int m_firstHeldRow = 0;
    /// The rows above it will not be written again.
    int m_letGoAbove = 0;
    mutable std::string m_packedPixels;
    /// The rows of `m_values` that the GPU has yet to see.
    mutable int m_staleFrom = 0;
    mutable int m_staleTo = 0;
    mutable std::unique_ptr<GpuTexture> m_onGpu;
};

}  // namespace tide

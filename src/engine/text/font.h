#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"

namespace tide {

class ByteSource;

/// A character as a picture of distances: 128 on its edge, more inside, 0 from `kReach` texels outside. One such
/// picture gives a sharp edge at any size, and bold strokes and outlines by moving that edge.
struct GlyphField {
    /// Texels for one em.
    static constexpr int kEm = 64;
    static constexpr int kReach = 14;

    /// The top left corner, in texels right of and above the glyph's origin.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    /// Row by row from the top; empty for a blank character.
    std::vector<std::uint8_t> values;
};

/// A typeface. It measures and rasterises characters and needs no graphics device.
class Font {
public:
    /// Throws if the file is no font. FreeType reads the parts it needs from the file as characters are first asked
    /// for, so a file that is not in memory is never loaded whole.
    explicit Font(std::shared_ptr<const ByteSource> file);
    ~Font();

    /// How far the character moves the pen, in ems.
    float Advance(char32_t code) const;
    GlyphField RenderField(char32_t code) const;

private:
    struct Face;

    std::unique_ptr<Face> m_face;
    mutable std::unordered_map<char32_t, float> m_advances;
};

/// The font of all text, loaded on first use.
const Font& MainFont();

}  // namespace tide

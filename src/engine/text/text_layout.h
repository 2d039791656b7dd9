#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/text/markup.h"

namespace tide {

class Font;

enum class TextAlign { Left, Center, Right };

/// The part of the spare width that goes before a line: 0, a half or 1.
float AlignShare(TextAlign align);

/// How a text is set, wherever its tags do not say otherwise.
struct TextFormat {
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    float size = 36;
    bool bold = true;
    TextAlign align = TextAlign::Left;
    /// A factor on the distance between lines.
    float lineSpacing = 1;
    float wrapWidth = kUnlimited;
    /// A factor on `size` and on the sizes of tags alike.
    float scale = 1;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    MarkedChar source;
    /// The left end of its baseline.
    Vec2 origin;
    float size = 0;
    float advance = 0;
    bool bold = false;

    /// Its share of the line.
    Box2 Cell() const;
};

/// A text broken into lines. The origin is the top left of the block, which is as wide as its longest line; y is up,
/// so all of it lies below 0. There is one glyph for each character, in order.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<std::string> links;
    Vec2 size;
    int lineCount = 0;

    /// Where a caret stands after the first `count` characters of a single line.
    float PenAfter(std::size_t count) const;
};

/// The height of a line of text of that size.
float LineHeight(float size);

TextLayout LayOutText(const Font& font, const Markup& markup, const TextFormat& format);

/// Like `LayOutText`, but made smaller, down to `minSize`, until the block fits into `room`.
TextLayout LayOutTextToFit(const Font& font, const Markup& markup, TextFormat format, Vec2 room, float minSize);

}  // namespace tide

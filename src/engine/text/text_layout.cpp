/*
 * Turns marked characters into glyphs with positions, line by line. Each character is first
 * measured into a glyph, then the glyphs are split into lines by the break library's hints and the
 * wrap width, and last each line gets its pen positions downwards from the top left. Fitting to a
 * room repeats the whole process at smaller scales.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <span>

#include <linebreak.h>

#include "engine/text/font.h"

namespace tide {
namespace {

// In ems. These centre Chinese characters and digits in their line, which the font's own metrics do not.
constexpr float kAscent = 0.97f;
constexpr float kDescent = 0.28f;
/// Bold strokes are thicker and need a little more air between characters.
constexpr float kBoldSpacing = 0.025f;
/// A rect sized from a measured width must not wrap over a rounding error.
constexpr float kSlack = 0.05f;
constexpr float kShrinkStep = 0.95f;

// A view into the layout's glyphs, which must all be there before the lines are made: adding
// another could move them in memory.
struct Line {
    std::span<PlacedGlyph> glyphs;
    float width = 0;
};

bool IsBlank(char32_t code) {
    return code <= U' ' || code == U'\u3000';
}

// The entry at an index tells whether a line may or must end after the character at that index.
std::vector<char> FindBreaks(const Markup& markup) {
    std::vector<utf32_t> codes;
    for (const MarkedChar& marked : markup.chars) codes.push_back(marked.code);
    std::vector<char> breaks(codes.size());
    init_linebreak();
    set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
    return breaks;
}

bool MustNotStartLine(char32_t code) {
    return std::u32string_view(U"，。、；：？！）》」』】”’…,.;:?!)]%").find(code) != std::u32string_view::npos;
}

/// The end of the line that starts at `begin`.
std::size_t FindLineEnd(std::span<const PlacedGlyph> glyphs, std::span<const char> breaks, std::size_t begin,
                        float wrapWidth) {
    std::size_t lastChance = begin;
    float width = 0;
    for (std::size_t i = begin; i < glyphs.size(); ++i) {
        const char32_t code = glyphs[i].source.code;
        width += glyphs[i].advance;
        // Blanks never cause a wrap but hang over the edge. The check on `begin` leaves at least
        // one glyph in each line, however narrow the width, so that `BreakLines` always moves on.
        if (width > wrapWidth + kSlack && i > begin && !IsBlank(code)) {
            if (lastChance > begin) return lastChance;
            // One word fills the whole line, so it has to be cut.
            return MustNotStartLine(code) && i - 1 > begin ? i - 1 : i;
        }
        if (breaks[i] == LINEBREAK_MUSTBREAK) return i + 1;
        if (breaks[i] == LINEBREAK_ALLOWBREAK) lastChance = i + 1;
    }
    return glyphs.size();
}

// Blanks within the line count once a visible character follows them; those at the end would push
// centred or right-aligned text off its place.
float WidthWithoutTrailingBlanks(std::span<const PlacedGlyph> glyphs) {
    float pen = 0;
    float width = 0;
    for (const PlacedGlyph& glyph : glyphs) {
        pen += glyph.advance;
        if (!IsBlank(glyph.source.code)) width = pen;
    }
    return width;
}

std::vector<Line> BreakLines(std::span<PlacedGlyph> glyphs, std::span<const char> breaks, float wrapWidth) {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < glyphs.size();) {
        const std::size_t end = FindLineEnd(glyphs, breaks, begin, wrapWidth);
        const auto run = glyphs.subspan(begin, end - begin);
        lines.push_back({run, WidthWithoutTrailingBlanks(run)});
        begin = end;
    }
    return lines;
}

PlacedGlyph Measure(const Font& font, const MarkedChar& marked, const TextFormat& format) {
    PlacedGlyph glyph;
    glyph.source = marked;
    glyph.size = marked.size.value_or(format.size) * format.scale;
    glyph.bold = format.bold || marked.bold;
    const float advance = font.Advance(marked.code);
    // Characters without an advance get no bold spacing either. A bold one of 0.5 em at size 40
    // advances by (0.5 + 0.025) * 40 = 21.
    glyph.advance = (advance > 0 && glyph.bold ? advance + kBoldSpacing : advance) * glyph.size;
    return glyph;
}

}  // namespace

Box2 PlacedGlyph::Cell() const {
    return {origin - Vec2(0, kDescent * size), origin + Vec2(advance, kAscent * size)};
}

float TextLayout::PenAfter(std::size_t count) const {
    count = std::min(count, glyphs.size());
    return count == 0 ? 0 : glyphs[count - 1].Cell().max.x;
}

float LineHeight(float size) {
    return (kAscent + kDescent) * size;
}

float AlignShare(TextAlign align) {
    // Relies on the order of the enumerators: Left is 0, Center 1 and Right 2.
    return static_cast<float>(align) / 2;
}

TextLayout LayOutText(const Font& font, const Markup& markup, const TextFormat& format) {
    TextLayout layout;
    if (markup.chars.empty()) return layout;
    layout.links = markup.links;
    for (const MarkedChar& marked : markup.chars) layout.glyphs.push_back(Measure(font, marked, format));

    const std::vector<Line> lines = BreakLines(layout.glyphs, FindBreaks(markup), format.wrapWidth);
    layout.lineCount = static_cast<int>(lines.size());
    // There is at least one line here, since a text without characters has returned above; the
    // maximum of an empty range would be undefined.
    layout.size.x = std::ranges::max(lines, {}, &Line::width).width;

    float top = 0;
    for (const Line& line : lines) {
        // The largest glyph sets the height of the line, and smaller ones share its baseline.
        const float size = std::ranges::max(line.glyphs, {}, &PlacedGlyph::size).size;
        Vec2 pen((layout.size.x - line.width) * AlignShare(format.align), -top - kAscent * size);
        for (PlacedGlyph& glyph : line.glyphs) {
            glyph.origin = pen;
            pen.x += glyph.advance;
        }
        // The line spacing counts between lines but not below the last. Two lines of size 40 with
        // a spacing of 1.5 start at 0 and 75, and the block is 75 + 50 = 125 high.
        layout.size.y = top + LineHeight(size);
        top += LineHeight(size) * format.lineSpacing;
    }
    return layout;
}

TextLayout LayOutTextToFit(const Font& font, const Markup& markup, TextFormat format, Vec2 room, float minSize) {
    // The lower bounds of 1 prevent a division by zero and keep the scale above zero, so the loop
    // ends. A size of 36 that may shrink to 18 gives 0.5.
    const float minScale = std::max(minSize, 1.0f) / std::max(format.size, 1.0f);
    for (;;) {
        TextLayout layout = LayOutText(font, markup, format);
        // The air above and below the characters may stick out: a rect as high as the text's size holds one line.
        const float air = LineHeight(format.size * format.scale) - format.size * format.scale;
        const bool fits = layout.size.x <= room.x + kSlack && layout.size.y - air <= room.y + kSlack;
        if (fits || format.scale <= minScale) return layout;
        // Each round breaks the lines anew, because smaller characters may need fewer of them. The
        // scale goes 1, 0.95, 0.9025 and so on, and the last step lands exactly on the minimum.
        format.scale = std::max(format.scale * kShrinkStep, minScale);
    }
}

}  // namespace tide

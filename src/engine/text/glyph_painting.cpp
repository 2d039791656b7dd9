/*
 * Turns a finished layout into textured quads, going over all its glyphs once for each coat:
 * shadow, outline, then the characters themselves. Each coat gathers quads for as long as the
 * cache page stays the same and then hands them to the sink. The sink must use the span during the
 * call, as the vector behind it is cleared and filled again.
 */
#include "engine/text/glyph_painting.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/painter.h"
#include "engine/text/font.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"
#include "platform/slot.h"

namespace tide {
namespace {

// How far the edge of a stroke moves outwards, in ems.
constexpr float kBoldGrowth = 0.018f;
constexpr float kRegularGrowth = 0.004f;
/// Leaves enough of the field to smooth the edge of small text.
constexpr float kMostGrowth = 0.155f;

// How much the field, read as 0 to 1, changes over one texel: half its range spread over the
// reach, about 0.036.
constexpr float kFieldStep = 0.5f / GlyphField::kReach;
constexpr Color kLinkColor = Color::Hex(0x1b7fc9);

Slot<GlyphCache> g_glyphs;

/// One copy of all the characters.
struct Coat {
    Vec2 origin;
    float outline = 0;
    /// Without one, each character has its own.
    std::optional<Color> color;
};

Color ColorOf(const MarkedChar& marked, const Coat& coat, Color base) {
    // The base alpha is left out here because it is multiplied in below; otherwise it would count
    // twice. A colour tag wins over the link colour.
    const Color untagged = marked.link == MarkedChar::kNoLink ? base.WithAlpha(1) : kLinkColor;
    const Color face = marked.color.value_or(untagged);
    const float alpha = face.a * base.a;
    // Coats show through one another, so the ones behind have to fade first.
    return coat.color ? coat.color->WithAlpha(coat.color->a * alpha * alpha) : face.WithAlpha(alpha);
}

void AddQuad(std::vector<PaintVertex>& quads, const PlacedGlyph& glyph, const GlyphCache::Entry& entry,
             const Coat& coat, Color color) {
    const float weight = glyph.bold ? kBoldGrowth : kRegularGrowth;
    // The outline is divided by the glyph's size to get ems. For bold text of size 40 with an
    // outline of 2, growth is 0.018 + 0.05 = 0.068, which lowers the edge from 0.5 to about 0.345.
    const float growth = std::min(weight + coat.outline / glyph.size, kMostGrowth);
    const float edge = 0.5f - growth * GlyphField::kEm * kFieldStep;
    const Vec2 min = coat.origin + glyph.origin + entry.box.min * glyph.size;
    const Vec2 max = coat.origin + glyph.origin + entry.box.max * glyph.size;
    const Box2& uv = entry.uv;
    // The v coordinates are swapped against y, since positions go up and texture rows go down.
    quads.push_back({{min.x, min.y, 0}, {uv.min.x, uv.max.y}, color, edge});
    quads.push_back({{min.x, max.y, 0}, uv.min, color, edge});
    quads.push_back({{max.x, max.y, 0}, {uv.max.x, uv.min.y}, color, edge});
    quads.push_back({{max.x, min.y, 0}, uv.max, color, edge});
}

void ShapeCoat(const TextLayout& layout, const Coat& coat, Color base, const QuadSink& sink) {
    Ink ink{.shading = Shading::DistanceField, .fieldStep = kFieldStep};
    std::vector<PaintVertex> quads;
    quads.reserve(layout.glyphs.size() * 4);
    const auto flush = [&] {
        if (!quads.empty()) sink(ink, quads);
        quads.clear();
    };
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const GlyphCache::Entry& entry = g_glyphs->Get(glyph.source.code);
        // Skipping sizes of 0 or less also keeps `AddQuad` from dividing by zero.
        if (!entry.page || glyph.size <= 0) continue;
        // The gathered quads belong to the previous page, so they must leave before `ink` takes
        // the new texture.
        if (entry.page != ink.texture) flush();
        ink.texture = entry.page;
        AddQuad(quads, glyph, entry, coat, ColorOf(glyph.source, coat, base));
    }
    flush();
}

}  // namespace

void ShapeGlyphs(const TextLayout& layout, Vec2 origin, const TextLook& look, const QuadSink& sink) {
    if (look.shadow != Vec2(0)) {
        // The shadow gets the outline's thickness too, so it matches the outlined shape.
        ShapeCoat(layout, {origin + look.shadow, look.outline, look.shadowColor}, look.color, sink);
    }
    if (look.outline > 0) ShapeCoat(layout, {origin, look.outline, look.outlineColor}, look.color, sink);
    ShapeCoat(layout, {origin, 0, std::nullopt}, look.color, sink);
}

}  // namespace tide

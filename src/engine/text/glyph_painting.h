#pragma once

#include <functional>
#include <span>

#include "engine/core/maths.h"

namespace tide {

struct Ink;
struct PaintVertex;
struct TextLayout;

/// How laid-out text is coloured.
struct TextLook {
    /// Of the characters without a colour tag. Its alpha applies to everything.
    Color color;
    /// The outline's thickness; it stops growing at about an eighth of the text's size.
    float outline = 0;
    Color outlineColor = kBlack;
    /// The shadow's offset; none at zero.
    Vec2 shadow{0};
    Color shadowColor = kBlack;
};

/// Takes four vertices for each quad.
using QuadSink = std::function<void(const Ink& ink, std::span<const PaintVertex> quads)>;

/// Makes the quads of a text whose top left corner is at `origin`, back to front: shadows, outlines, characters.
void ShapeGlyphs(const TextLayout& layout, Vec2 origin, const TextLook& look, const QuadSink& sink);

}  // namespace tide

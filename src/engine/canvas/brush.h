#pragma once

#include <span>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/painter.h"

namespace tide {

/// What a graphic paints with. Shapes are given in the node's own space; the canvas has already set their place, clip
/// and tint, so a graphic needs to know nothing of the groups and masks above it.
class Brush {
public:
    /// `scratch` is working memory that the brushes of one canvas share.
    Brush(Painter& painter, std::vector<PaintVertex>& scratch, Color tint, bool grey);

    /// Four vertices for each quad, in order around it.
    void Quads(const Ink& ink, std::span<const PaintVertex> vertices) const;
    /// `uv.min` is the picture's top left.
    void Rectangle(const Ink& ink, const Box2& box, const Box2& uv = {{0, 0}, {1, 1}}, Color color = kWhite) const;

private:
    Ink Shaded(Ink ink) const;
    Color Tinted(Color color) const;
    std::span<const PaintVertex> Tinted(std::span<const PaintVertex> vertices) const;

    Painter& m_painter;
    std::vector<PaintVertex>& m_scratch;
    Color m_tint;
    bool m_grey;
};

}  // namespace tide

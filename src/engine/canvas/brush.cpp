/*
 * Passes shapes on to the painter with the inherited tint and grey worked into their ink and
 * vertex colours.
 */
#include "engine/canvas/brush.h"

namespace tide {

Brush::Brush(Painter& painter, std::vector<PaintVertex>& scratch, Color tint, bool grey)
    : m_painter(painter), m_scratch(scratch), m_tint(tint), m_grey(grey) {}

void Brush::Quads(const Ink& ink, std::span<const PaintVertex> vertices) const {
    m_painter.Quads(Shaded(ink), Tinted(vertices));
}

void Brush::Rectangle(const Ink& ink, const Box2& box, const Box2& uv, Color color) const {
    m_painter.Rectangle(Shaded(ink), box, uv, Tinted(color));
}

Ink Brush::Shaded(Ink ink) const {
    // A vertex colour alone cannot take the colour out of a picture, so textured ink is greyed by
    // its shading.
    if (m_grey && ink.texture && ink.shading == Shading::Plain) ink.shading = Shading::Grey;
    // Under a translucent tint the ink is no longer opaque anywhere.
    if (m_tint.a < 1) ink.opaqueOver.reset();
    return ink;
}

Color Brush::Tinted(Color color) const {
    color = color * m_tint;
    if (!m_grey) return color;
    const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {brightness, brightness, brightness, color.a};
}

std::span<const PaintVertex> Brush::Tinted(std::span<const PaintVertex> vertices) const {
    if (m_tint == kWhite && !m_grey) return vertices;
    // The span returned points into the shared scratch, so it holds only until the next call that
    // tints vertices.
    m_scratch.assign(vertices.begin(), vertices.end());
    for (PaintVertex& vertex : m_scratch) vertex.color = Tinted(vertex.color);
    return m_scratch;
}

}  // namespace tide

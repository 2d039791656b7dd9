/*
 * Paints one rectangle from the text's current layout, and nothing when the node has no text or
 * the layout has no glyphs.
 */
#include "ui/widgets/ui_underline.h"

#include "engine/canvas/brush.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"

namespace tide {

TIDE_COMPONENT(UIUnderline);

void UIUnderline::Paint(const Brush& brush) const {
    const Text* text = GetNode().GetOrNull<Text>();
    if (!text || text->CurrentLayout().glyphs.empty()) return;
    const PlacedGlyph& first = text->CurrentLayout().glyphs.front();
    const PlacedGlyph& last = text->CurrentLayout().glyphs.back();
    // y grows upwards: with both baselines at -20, the default line runs from -28 down to -31,
    // before the layout origin is added.
    const float top = (first.origin.y + last.origin.y) / 2 - m_lineOffset;
    const Vec2 origin = text->LayoutOrigin();
    brush.Rectangle(
        {}, {origin + Vec2(first.origin.x, top - m_lineThickness), origin + Vec2(last.origin.x + last.advance, top)});
}

void UIUnderline::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("lineOffset", m_lineOffset);
    fields("lineThickness", m_lineThickness);
}

}  // namespace tide

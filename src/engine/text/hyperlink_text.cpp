#include "engine/text/hyperlink_text.h"

namespace tide {

TIDE_COMPONENT(HyperlinkText);

void HyperlinkText::OnPointerClick(const PointerEvent& event) {
    const Vec2 point = Vec2(GetNode().ToLocal(event.hitPoint)) - LayoutOrigin();
    const TextLayout& layout = CurrentLayout();
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.source.link == MarkedChar::kNoLink || !glyph.Cell().Contains(point)) continue;
        // A copy, since a listener may change the text.
        return linkClicked(std::string(layout.links[glyph.source.link]));
    }
}

}  // namespace tide

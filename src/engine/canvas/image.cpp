/*
 * Chooses how a sprite fills its rect and passes the resulting quads to the brush. `Paint` empties
 * a buffer that it keeps between calls, lets `Cut` fill it through `ImageShapes`, and submits it
 * with the texture and blend. `Cut` picks one of three ways to show a sprite: tiled, sliced or
 * simply filled.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/brush.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"

namespace tide {

TIDE_COMPONENT(Image);
TIDE_ENUM(FillFrom, "left right bottom top clockwise anticlockwise");

void Image::SetSprite(Asset<Sprite> sprite) {
    // Tested before the move, after which `sprite` no longer tells whether one was given.
    m_blank = !sprite;
    m_sprite = std::move(sprite);
}

void Image::SetNativeSize() {
    if (m_sprite) GetRect().SetSize(m_sprite->Size());
}

void Image::Paint(const Brush& brush) const {
    // `m_blank` tells a sprite that was taken away, which paints nothing, from one that was never
    // set, which paints a block of plain colour.
    if (m_fill <= 0 || (m_blank && !m_sprite)) return;
    m_quads.clear();
    ImageShapes shapes(m_sprite ? m_sprite->Uv() : Box2{}, m_quads);
    Cut(shapes);
    // Whole, an opaque picture covers its rect, however it is stretched, sliced or tiled.
    const bool covers = m_sprite && m_sprite->IsOpaque() && m_fill >= 1 && !m_keepAspect && !IsDial(m_fillFrom);
    brush.Quads({.texture = m_sprite ? m_sprite->GetTexture().get() : nullptr,
                 .blend = m_additive ? Blend::Additive : Blend::Normal,
                 .opaqueOver = covers ? std::optional(GetRect().LocalBox()) : std::nullopt},
                m_quads);
}

std::optional<Box2> Image::PaintBounds() const {
    return GetRect().LocalBox();
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", m_sprite);
    fields("blank", m_blank);
    fields("tiled", m_tiled);
    fields("keepAspect", m_keepAspect);
    fields("additive", m_additive);
    fields("detailScale", m_detailScale);
    fields("fill", m_fill);
    fields("fillFrom", m_fillFrom);
}

void Image::Cut(ImageShapes& shapes) const {
    Box2 box = GetRect().LocalBox();
    if (!m_sprite) return shapes.Fill(box, m_fillFrom, m_fill);

    // At a detail scale of 0.5, a picture 64 wide tiles every 32 and a border of 10 is drawn 5
    // wide.
    const Vec2 size = m_sprite->Size() * m_detailScale;
    const SpriteBorder& rim = m_sprite->Border();
    const Vec4 border = Vec4(rim.left, rim.bottom, rim.right, rim.top) * m_detailScale;
    // Only the proportions of `size` matter here, so the detail scale does not change the fitted
    // box.
    if (m_keepAspect) box = FitInside(box, size);
    if (m_tiled) {
        shapes.Tile(FilledPart(box, m_fillFrom, m_fill), size);
    } else if (border != Vec4(0) && !IsDial(m_fillFrom)) {
        // The box is shortened before it is sliced, which is how a bar keeps both its ends at any
        // fill. A dial cannot be shortened this way, so a bordered sprite on a dial is stretched
        // and swept below.
        shapes.Slice(FilledPart(box, m_fillFrom, m_fill), size, border);
    } else {
        shapes.Fill(box, m_fillFrom, m_fill);
    }
}

}  // namespace tide

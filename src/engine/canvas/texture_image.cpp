/*
 * Paints a texture over the whole local box of its rect, and gives that same box as its bounds
 * even while no texture is set.
 */
#include "engine/canvas/texture_image.h"

#include "engine/canvas/brush.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"

namespace tide {

TIDE_COMPONENT(TextureImage);

void TextureImage::Paint(const Brush& brush) const {
    if (m_texture) brush.Rectangle({.texture = m_texture.get()}, GetRect().LocalBox());
}

std::optional<Box2> TextureImage::PaintBounds() const {
    return GetRect().LocalBox();
}

void TextureImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", m_texture);
}

}  // namespace tide

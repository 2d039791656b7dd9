/*
 * Stores a sprite as the location of its texture followed by its rectangle, border and opacity,
 * and loads the texture again when decoding.
 */
#include "engine/render/sprite.h"

#include <stdexcept>

#include "engine/render/bytes.h"

namespace tide {

std::string Sprite::Encode(std::string_view textureLocation, const Box2& pixels, const SpriteBorder& border,
                           bool opaque) {
    ByteWriter writer;
    writer.PutList(textureLocation);
    writer.Put(pixels);
    writer.Put(border);
    writer.Put(static_cast<std::uint8_t>(opaque));
    return writer.Take();
}

Asset<Sprite> Sprite::Decode(std::string_view bytes) {
    // The reads must keep the order and types of the writes in `Encode`, as the fields carry no
    // tags.
    ByteReader reader(bytes);
    const std::string textureLocation = reader.GetText();
    const auto pixels = reader.Get<Box2>();
    const auto border = reader.Get<SpriteBorder>();
    const bool opaque = reader.Get<std::uint8_t>() != 0;
    return std::make_shared<Sprite>(LoadAsset<Texture>(textureLocation), pixels, border, opaque);
}

Sprite::Sprite(Asset<Texture> texture, const Box2& pixels, const SpriteBorder& border, bool opaque)
    : m_texture(std::move(texture)), m_pixels(pixels), m_border(border), m_opaque(opaque) {
    if (!m_texture) throw std::runtime_error("a sprite has no texture");
}

Box2 Sprite::Uv() const {
    // Pixels 64 to 128 of a texture 256 wide give 0.25 to 0.5. The constructor's check ensures
    // that there is a texture to ask.
    return {m_pixels.min / m_texture->Size(), m_pixels.max / m_texture->Size()};
}

TIDE_ASSET(Sprite, Sprite::kExtension);

}  // namespace tide

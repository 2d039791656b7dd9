#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace tide {

/// The rim of a nine-slice sprite that keeps its size, in pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A picture in an atlas. One of its pixels is one design unit.
class Sprite final : public AssetBase {
public:
    static constexpr const char* kExtension = ".sprite";
    static constexpr const char* kDefaultFolder = "Sprites/";

    /// The baked form. `pixels` is measured from the top left of the texture at `textureLocation`; `opaque` says that
    /// every one of them, and the margin round them that filtering reads, is wholly opaque.
    static std::string Encode(std::string_view textureLocation, const Box2& pixels, const SpriteBorder& border = {},
                              bool opaque = false);
    static Asset<Sprite> Decode(std::string_view bytes);

    Sprite(Asset<Texture> texture, const Box2& pixels, const SpriteBorder& border = {}, bool opaque = false);

    const Asset<Texture>& GetTexture() const { return m_texture; }
    Vec2 Size() const { return m_pixels.Size(); }
    /// `min` is the picture's top left and `max` its bottom right.
    Box2 Uv() const;
    const SpriteBorder& Border() const { return m_border; }
    /// Whether whatever is drawn of it hides what lies below, where it is drawn without translucency.
    bool IsOpaque() const { return m_opaque; }

private:
    Asset<Texture> m_texture;
    Box2 m_pixels;
    SpriteBorder m_border;
    bool m_opaque;
};

}  // namespace tide

#pragma once

#include "engine/assets/asset.h"
#include "engine/canvas/graphic.h"

namespace tide {

class Texture;

/// Stretches a whole texture, such as one a camera draws into, over its rect. Without one it draws nothing.
class TextureImage : public Graphic {
public:
    const Asset<Texture>& GetTexture() const { return m_texture; }

    void Paint(const Brush& brush) const override;
    std::optional<Box2> PaintBounds() const override;
    void Describe(Fields& fields) override;

private:
    Asset<Texture> m_texture;
};

}  // namespace tide

#pragma once

#include "engine/assets/asset.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image_shapes.h"

namespace tide {

class Sprite;

/// Shows a sprite over its rect: stretched, nine-sliced if the sprite has a border, or tiled; whole or partly filled.
/// One that never had a sprite is a plain block of its colour.
class Image : public Graphic {
public:
    const Asset<Sprite>& GetSprite() const { return m_sprite; }
    /// Taking the sprite away leaves nothing to see, so an icon that is still loading never flashes white.
    void SetSprite(Asset<Sprite> sprite);
    /// Gives the rect the sprite's own size.
    void SetNativeSize();

    /// How much of it shows, from 0 to 1. A sliced bar is drawn shorter, keeping its ends; any other picture is cut.
    float Fill() const { return m_fill; }
    void SetFill(float amount) { m_fill = Clamp01(amount); }

    void Paint(const Brush& brush) const override;
    std::optional<Box2> PaintBounds() const override;
    void Describe(Fields& fields) override;

private:
    void Cut(ImageShapes& shapes) const;

    Asset<Sprite> m_sprite;
    bool m_blank = false;
    bool m_tiled = false;
    bool m_keepAspect = false;
    bool m_additive = false;
    /// The size at which borders and tiles are drawn, against the sprite's own.
    float m_detailScale = 1;
    float m_fill = 1;
    FillFrom m_fillFrom = FillFrom::Left;
    /// Working memory of `Paint`.
    mutable std::vector<PaintVertex> m_quads;
};

}  // namespace tide

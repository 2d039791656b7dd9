#pragma once

#include <optional>

#include "engine/canvas/graphic.h"

namespace tide {

/// A veil of its colour over its rect, with a soft-edged round or square hole that draws the eye. Holes are given in
/// screen pixels. The hole is only for show: the veil takes hits there too.
class Spotlight final : public Graphic {
public:
    void SetRoundHole(Vec2 centre, float radius);
    void SetSquareHole(Vec2 centre, Vec2 halfSize);
    void ClearHole() { m_hole.reset(); }

    void Paint(const Brush& brush) const override;

private:
    /// A box with rounded corners: a circle when the radius is its half size.
    struct Hole {
        Box2 box;
        float cornerRadius;
    };

    std::optional<Hole> m_hole;
};

}  // namespace tide

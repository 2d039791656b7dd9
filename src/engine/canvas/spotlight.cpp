/*
 * Paints a veil with a soft-edged hole out of three kinds of piece that meet without overlapping:
 * a fading rim, a solid filling out to a surrounding box, and plain rectangles from that box to
 * the rect's edges. The hole is kept in screen pixels and converted at each paint. Spokes round
 * the outline supply the vertices for the first two pieces.
 */
#include "engine/canvas/spotlight.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/canvas/brush.h"
#include "engine/canvas/canvas_space.h"
#include "engine/scene/rect.h"

namespace tide {

TIDE_COMPONENT(Spotlight);

namespace {

/// The width of the soft edge, which lies outside the hole, in the node's units.
constexpr float kSoftEdge = 14;
/// Even, so that one point of each arc faces the corner of the box.
constexpr int kStepsPerCorner = 12;

/// One point of the hole's outline, where its soft edge ends, and where that meets the box round the soft edge.
struct Spoke {
    Vec2 hole;
    Vec2 soft;
    Vec2 frame;
};

std::vector<Spoke> SpokesOf(const Box2& box, float radius) {
    // The corner arcs turn about these points. When the radius is half the size they fall together
    // in the centre, and the outline is a circle.
    const Vec2 arcCentre = box.Size() / 2.0f - radius;
    const float reach = radius + kSoftEdge;
    std::vector<Spoke> spokes;
    int quarter = 0;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const Vec2 centre = box.Center() + corner * arcCentre;
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const float angle =
                static_cast<float>(quarter * kStepsPerCorner + step) / kStepsPerCorner * std::numbers::pi_v<float> / 2;
            const Vec2 way{std::cos(angle), std::sin(angle)};
            // Stretches the spoke until it meets a square round the arc's centre. With radius 6
            // the reach is 20, and at 45 degrees the spoke is about 28.3 long, which is the
            // square's corner.
            const float toFrame = reach / std::max(std::abs(way.x), std::abs(way.y));
            spokes.push_back({centre + way * radius, centre + way * reach, centre + way * toFrame});
        }
        ++quarter;
    }
    return spokes;
}

PaintVertex Veil(Vec2 position, float alpha) {
    return {.position = Vec3(position, 0), .uv = {}, .color = kWhite.WithAlpha(alpha)};
}

void PaintRim(const Brush& brush, const std::vector<Spoke>& spokes) {
    std::vector<PaintVertex> quads;
    for (std::size_t i = 0; i < spokes.size(); ++i) {
        const Spoke& a = spokes[i];
        // The wrap to the first spoke closes the ring. Neighbouring spokes of two different
        // corners span the straight side between them.
        const Spoke& b = spokes[(i + 1) % spokes.size()];
        quads.insert(quads.end(), {Veil(a.hole, 0), Veil(b.hole, 0), Veil(b.soft, 1), Veil(a.soft, 1)});
        quads.insert(quads.end(), {Veil(a.soft, 1), Veil(b.soft, 1), Veil(b.frame, 1), Veil(a.frame, 1)});
    }
    brush.Quads({}, quads);
}

void PaintAround(const Brush& brush, const Box2& whole, const Box2& frame) {
    // The first two strips take the full width and the others just the height between them, since
    // a translucent veil would show twice where pieces overlap.
    const std::array sides{Box2{whole.min, {whole.max.x, frame.min.y}}, Box2{{whole.min.x, frame.max.y}, whole.max},
                           Box2{{whole.min.x, frame.min.y}, {frame.min.x, frame.max.y}},
                           Box2{{frame.max.x, frame.min.y}, {whole.max.x, frame.max.y}}};
    for (const Box2& side : sides) {
        if (const Box2 part = side.Intersection(whole); !part.IsEmpty()) brush.Rectangle({}, part);
    }
}

}  // namespace

void Spotlight::SetRoundHole(Vec2 centre, float radius) {
    m_hole = {{centre - radius, centre + radius}, radius};
}

void Spotlight::SetSquareHole(Vec2 centre, Vec2 halfSize) {
    m_hole = {{centre - halfSize, centre + halfSize}, 0};
}

void Spotlight::Paint(const Brush& brush) const {
    const Box2 whole = GetRect().LocalBox();
    if (!m_hole || m_hole->box.IsEmpty()) return brush.Rectangle({}, whole);
    const Box2 hole{ScreenToLocal(GetNode(), m_hole->box.min), ScreenToLocal(GetNode(), m_hole->box.max)};
    // Scales the radius from pixels to local units: a box 200 pixels wide that is 100 units here
    // turns a radius of 100 into 50. The empty check above keeps the divisor from being 0.
    PaintRim(brush, SpokesOf(hole, m_hole->cornerRadius * hole.Size().x / m_hole->box.Size().x));
    // The spokes end on this same box, so the rectangles join them without a gap.
    PaintAround(brush, whole, {hole.min - kSoftEdge, hole.max + kSoftEdge});
}

}  // namespace tide

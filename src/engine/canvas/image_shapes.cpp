/*
 * Builds the vertices that show a picture in a box, working in a unit square with y up that stands
 * for the whole picture. `Slice`, `Tile` and `Fill` pair each piece of the box with a piece of
 * that square, and `AddVertex` alone maps the square to the sprite's place in its texture.
 * Vertices are appended four to a quad, so whatever adds them must keep to fours.
 */
#include "engine/canvas/image_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tide {
namespace {

const Box2 kWhole{{0, 0}, {1, 1}};
/// Tiles grow beyond this count along one side, so that a tiny picture cannot flood the painter.
constexpr float kMaxTilesPerSide = 64;

/// Where the hand of a dial leaves the unit square after `turns`; a `direction` of 1 is clockwise.
Vec2 DialEdge(float turns, float direction) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 hand{std::sin(angle) * direction, std::cos(angle)};
    // Dividing by the longer component pushes the hand out to the edge of the square. An eighth of
    // a turn clockwise gives (0.71, 0.71), which lands on the corner (1, 1).
    return Vec2(0.5f) + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

float ShareThatFits(float room, float needed) {
    // Room of 30 for a need of 40 gives 0.75. A need of zero takes the other branch, so a missing
    // border never divides by zero.
    return needed > room ? room / needed : 1;
}

}  // namespace

ImageShapes::ImageShapes(const Box2& uv, std::vector<PaintVertex>& quads) : m_uv(uv), m_quads(quads) {}

void ImageShapes::Slice(const Box2& box, Vec2 pictureSize, Vec4 border) {
    const Vec2 low{border.x, border.y};
    const Vec2 high{border.z, border.w};
    const Vec2 size = box.Size();
    // One factor serves both axes. In a box 30 wide and tall enough, corners of 20 and 20 shrink
    // by 0.75 to 15 each, leaving the middle column no width.
    const float shrink = std::min(ShareThatFits(size.x, low.x + high.x), ShareThatFits(size.y, low.y + high.y));
    const std::array cuts{box.min, box.min + low * shrink, box.max - high * shrink, box.max};
    // The picture is cut at the full border, without `shrink`: a shrunken corner still shows the
    // whole corner, only smaller.
    const std::array parts{Vec2(0), low / pictureSize, Vec2(1) - high / pictureSize, Vec2(1)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            AddQuad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                    {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
        }
    }
}

void ImageShapes::Tile(const Box2& box, Vec2 pictureSize) {
    const Vec2 size = box.Size();
    if (size.x <= 0 || size.y <= 0) return;
    // Worked out for each axis by itself: a box 6400 wide with a picture 10 wide gets tiles of
    // 100, which makes 64.
    const Vec2 tile = glm::max(pictureSize, size / kMaxTilesPerSide);
    const glm::ivec2 count(glm::ceil(size / tile));
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Vec2 from = box.min + tile * Vec2(x, y);
            // With tiles of 100 in a box 250 wide, the third reaches only to 250 and shows the
            // left half of the picture.
            const Vec2 to = glm::min(box.min + tile * Vec2(x + 1, y + 1), box.max);
            AddQuad({from, to}, {Vec2(0), (to - from) / tile});
        }
    }
}

void ImageShapes::Fill(const Box2& box, FillFrom from, float amount) {
    if (IsDial(from)) {
        Sweep(box, from == FillFrom::Clockwise ? 1.0f : -1.0f, amount);
    } else {
        // The same cut is made in the box and in the picture, so a partial fill crops the picture
        // instead of squeezing it.
        AddQuad(FilledPart(box, from, amount), FilledPart(kWhole, from, amount));
    }
}

void ImageShapes::Sweep(const Box2& box, float direction, float amount) {
    // An eighth of a turn never spans a corner of the box, so each is one triangle: a quad with a doubled vertex.
    constexpr float kEighth = 0.125f;
    // An amount of 0.3 takes wedges starting at 0, 0.125 and 0.25, the last ending at 0.3 rather
    // than 0.375.
    for (int wedge = 0; static_cast<float>(wedge) * kEighth < amount; ++wedge) {
        const float start = static_cast<float>(wedge) * kEighth;
        const Vec2 end = DialEdge(std::min(start + kEighth, amount), direction);
        for (const Vec2& point : {Vec2(0.5f), DialEdge(start, direction), end, end}) {
            AddVertex(glm::mix(box.min, box.max, point), point);
        }
    }
}

void ImageShapes::AddQuad(const Box2& box, const Box2& part) {
    if (box.IsEmpty()) return;
    AddVertex(box.min, part.min);
    AddVertex({box.min.x, box.max.y}, {part.min.x, part.max.y});
    AddVertex(box.max, part.max);
    AddVertex({box.max.x, box.min.y}, {part.max.x, part.min.y});
}

void ImageShapes::AddVertex(Vec2 position, Vec2 inPicture) {
    // Texture coordinates start at the picture's top left, so y is flipped: the top of the
    // picture, at 1, maps to `m_uv.min.y`.
    const Vec2 uv = glm::mix(m_uv.min, m_uv.max, Vec2(inPicture.x, 1 - inPicture.y));
    m_quads.push_back({.position = Vec3(position, 0), .uv = uv});
}

Box2 FilledPart(const Box2& box, FillFrom from, float amount) {
    // A box 200 wide filled to 0.25 from the right keeps its rightmost 50.
    const Vec2 length = box.Size() * amount;
    Box2 part = box;
    switch (from) {
        case FillFrom::Left: part.max.x = box.min.x + length.x; break;
        case FillFrom::Right: part.min.x = box.max.x - length.x; break;
        case FillFrom::Bottom: part.max.y = box.min.y + length.y; break;
        case FillFrom::Top: part.min.y = box.max.y - length.y; break;
        case FillFrom::Clockwise:
        case FillFrom::Anticlockwise: break;
    }
    return part;
}

Box2 FitInside(const Box2& box, Vec2 pictureSize) {
    // A box of 200 by 100 has room for a 50 by 50 picture 4 times across and 2 times up. The
    // smaller factor wins, giving 100 by 100.
    const Vec2 room = box.Size() / pictureSize;
    const Vec2 half = pictureSize * (std::min(room.x, room.y) / 2);
    const Vec2 centre = box.Center();
    return {centre - half, centre + half};
}

}  // namespace tide

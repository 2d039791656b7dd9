#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/render/painter.h"

namespace tide {

/// Where a fill starts: at an edge for a bar, or at twelve o'clock for a dial.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

inline bool IsDial(FillFrom from) {
    return from == FillFrom::Clockwise || from == FillFrom::Anticlockwise;
}

/// Cuts a picture into the quads that show it in a box. Pure geometry, with y up.
class ImageShapes {
public:
    /// `uv.min` is the picture's top left. The quads are appended to `quads`.
    ImageShapes(const Box2& uv, std::vector<PaintVertex>& quads);

    /// Keeps the corners whole and stretches the rest. `border` is left, bottom, right, top in the units of
    /// `pictureSize`. In a box too small for them the corners shrink on both axes alike, so they stay round.
    void Slice(const Box2& box, Vec2 pictureSize, Vec4 border);
    /// Repeats the picture from the bottom left, cutting the last row and column short.
    void Tile(const Box2& box, Vec2 pictureSize);
    void Fill(const Box2& box, FillFrom from, float amount);

private:
    /// `part` is a piece of the picture, which spans 0 to 1 with y up.
    void AddQuad(const Box2& box, const Box2& part);
    void AddVertex(Vec2 position, Vec2 inPicture);
    void Sweep(const Box2& box, float direction, float amount);

    Box2 m_uv;
    std::vector<PaintVertex>& m_quads;
};

/// The part of `box` that a bar filled to `amount` covers. A dial's is the whole box.
Box2 FilledPart(const Box2& box, FillFrom from, float amount);

/// The largest box of the picture's shape that fits inside `box`, centred.
Box2 FitInside(const Box2& box, Vec2 pictureSize);

}  // namespace tide

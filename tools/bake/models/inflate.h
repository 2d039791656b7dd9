#pragma once

#include "bake/pictures/picture.h"
#include "engine/render/mesh.h"

namespace tide {

class Fields;

/// How an icon becomes a model.
struct Inflation {
    /// The longer side of what the icon shows, in metres.
    float size = 0.26f;
    /// 1 makes a disc into a ball.
    float thickness = 0.55f;
    /// Degrees from upright, backwards.
    float lean = 42;
    /// Puts the middle at the origin; otherwise the model rests on it.
    bool centred = false;

    void Describe(Fields& fields);
};

/// A cushion in the icon's outline that faces +z, with the icon mirrored on its back. Its rim lies just outside the
/// silhouette, for a cut-out material to trim. Throws if the icon is empty.
Geometry Inflate(const Picture& icon, const Inflation& inflation);

}  // namespace tide

#pragma once

#include "engine/core/maths.h"

namespace tide {

/// From where, and through what lens, one picture of the meshes is taken: by a camera or by its mirror image.
struct Viewpoint {
    Mat4 worldToClip{1};
    /// A position (w is 1), or for a parallel view the direction to the viewer (w is 0).
    Vec4 eye{0};
    /// The height of a pixel in the world, for each unit of clip space's w.
    float pixelSize = 0;

    bool operator==(const Viewpoint&) const = default;

    Vec3 ToEye(Vec3 point) const { return Vec3(eye) - point * eye.w; }
    float PixelSizeAt(Vec3 point) const { return pixelSize * (worldToClip * Vec4(point, 1)).w; }
    /// Grows with the distance in front of the viewer.
    float DepthOf(Vec3 point) const { return (worldToClip * Vec4(point, 1)).z; }

    /// Whether any of an upright box may be in the picture.
    bool Sees(Vec3 centre, Vec3 halfSize) const;
    /// The view in a mirror, which shows only what lies on the plane's positive side. The plane's normal has length 1.
    Viewpoint MirroredIn(Vec4 plane) const;
};

}  // namespace tide

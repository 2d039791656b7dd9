#include "engine/render/viewpoint.h"

namespace tide {

bool Viewpoint::Sees(Vec3 centre, Vec3 halfSize) const {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4& side : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            if (glm::dot(side, Vec4(centre, 1)) + glm::dot(glm::abs(Vec3(side)), halfSize) < 0) return false;
        }
    }
    return true;
}

Viewpoint Viewpoint::MirroredIn(Vec4 plane) const {
    const Mat4 reflection = Mat4(1) - 2.0f * glm::outerProduct(Vec4(Vec3(plane), 0), plane);
    Mat4 rows = glm::transpose(worldToClip * reflection);
    // The mirror becomes the near plane, scaled so that the far corner of the view stays on the far plane.
    const Vec4 inClip = glm::transpose(glm::inverse(worldToClip * reflection)) * plane;
    const Vec4 farCorner(glm::sign(Vec2(inClip)), 1, 1);
    rows[2] = plane * (2 / glm::dot(inClip, farCorner)) - rows[3];
    return {glm::transpose(rows), reflection * eye, pixelSize};
}

}  // namespace tide

#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace tide {

/// A quadratic curve through `start` and `end`, pulled towards `center`.
struct BezierCurve {
    Vec3 start{0};
    Vec3 end{0};
    Vec3 center{0};

    void Init(Vec3 from, Vec3 control, Vec3 to);
    Vec3 Sample(float t) const { return Bezier3Point(start, center, end, t); }
    static Vec3 Bezier3Point(Vec3 from, Vec3 control, Vec3 to, float t);
};

/// The curve's length along the way, so that points can be spread evenly along it rather than by its parameter.
/// Lengths are measured in x and y only: the curve lies on the screen.
class BezierCurveMap {
public:
    void Set(const BezierCurve& curve, int resolution);
    /// The point a share `u` of the length along.
    Vec2 Sample(float u) const;

    float length = 0;
    BezierCurve curve;

private:
    std::vector<float> _arcLengths;
    float _ratio = 1;
};

}  // namespace tide

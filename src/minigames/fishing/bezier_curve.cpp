/*
 * Evaluates a quadratic curve and builds a table that converts a share of its length into a curve
 * parameter. `BezierCurveMap::Set` walks the curve in equal parameter steps and stores the running
 * length after each one; `Sample` searches that table for the wanted length and evaluates the
 * curve there. `Set` has to run again whenever the curve changes, since the map keeps its own copy
 * of the shape.
 */
#include "minigames/fishing/bezier_curve.h"

namespace tide {

void BezierCurve::Init(Vec3 from, Vec3 control, Vec3 to) {
    start = from;
    center = control;
    end = to;
}

Vec3 BezierCurve::Bezier3Point(Vec3 from, Vec3 control, Vec3 to, float t) {
    const float u = 1 - t;
    return from * (u * u) + control * (2 * t * u) + to * (t * t);
}

void BezierCurveMap::Set(const BezierCurve& shape, int resolution) {
    curve = shape;
    // Entry i holds the length from the start to parameter (i + 1) / resolution, so the start's
    // own 0 is not stored and the last entry equals `length`.
    _arcLengths.assign(static_cast<std::size_t>(resolution), 0);
    _ratio = 1.0f / static_cast<float>(resolution);
    Vec3 previous = curve.Sample(0);
    float sum = 0;
    for (int i = 0; i < resolution; ++i) {
        const Vec3 point = curve.Sample(_ratio * static_cast<float>(i + 1));
        sum += glm::length(Vec2(point) - Vec2(previous));
        _arcLengths[i] = sum;
        previous = point;
    }
    length = sum;
}

Vec2 BezierCurveMap::Sample(float u) const {
    const int n = static_cast<int>(_arcLengths.size());
    float parameter = 0;
    // Before `Set` the table is empty, and the two ends are the only parameters that can be given.
    if (u >= 1 || n == 0) {
        parameter = u >= 1 ? 1 : 0;
    } else if (u > 0) {
        const float target = length * u;
        int lo = 0;
        int hi = n - 1;
        int mid = 0;
        // The entries never decrease, so they can be halved. `mid` keeps the last entry probed,
        // and one step back from it, if it lies beyond the target, gives the last entry not
        // beyond. With lengths 1, 2, 3, 4 and target 2.4 the probes are 1 and 2, and i becomes 1.
        while (lo < hi) {
            mid = (lo + hi) / 2;
            if (_arcLengths[mid] < target) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        int i = mid;
        if (_arcLengths[mid] > target) --i;
        if (n == 1) i = 0;
        if (i < 0) {
            parameter = 0;
        } else if (i >= n - 1) {
            parameter = 1;
        } else {
            // If all three points coincide every length is 0, and the check on `span` prevents a
            // division of 0 by 0.
            const float span = _arcLengths[i + 1] - _arcLengths[i];
            parameter = _ratio * (static_cast<float>(i) + 0.5f + (span > 0 ? (target - _arcLengths[i]) / span : 0));
        }
    }
    return Vec2(curve.Sample(parameter));
}

}  // namespace tide

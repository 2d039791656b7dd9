/*
 * Turns the child nodes of a spline into a chain of cubic curves and answers where a position
 * lies, which way it heads and how far a step takes it. `Locate` turns a position into a segment
 * and a share `t` of it, `ControlPoints` hands out that segment's handles, and the node's matrix
 * takes the result into the world. The handles are cached in local space and checked on the first
 * query of a frame, so a spline whose node moves keeps its handles.
 */
#include "engine/paths/spline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "platform/clock.h"

namespace tide {

TIDE_COMPONENT(Spline);

namespace {

using Controls = std::array<Vec3, 4>;

/// The handles of the segment from `from` to `to`, between the points `before` and `after`.
Controls HandlesOf(Vec3 before, Vec3 from, Vec3 to, Vec3 after) {
    // Handles a third of this segment long, whatever the neighbours' lengths, never overshoot or loop.
    const float reach = glm::distance(from, to) / 3;
    const Vec3 along = Normalized(to - from);
    // Each handle follows the halfway direction between the segments that meet at its point, so
    // neighbouring segments join without a corner. Arriving along +x and leaving along +y gives
    // about (0.71, 0.71, 0); a segment 3 long puts that handle 1 away from the point.
    return {from, from + Normalized(Normalized(from - before) + along) * reach,
            to - Normalized(along + Normalized(after - to)) * reach, to};
}

Vec3 LocalPoint(const Controls& controls, float t) {
    const auto [a, b, c, d] = controls;
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

Vec3 LocalTangent(const Controls& controls, float t) {
    const auto [a, b, c, d] = controls;
    const float u = 1 - t;
    // The derivative by `t`. At either end it is three times a handle, and so about as long as the
    // straight line between the two points.
    return 3 * u * u * (b - a) + 6 * u * t * (c - b) + 3 * t * t * (d - c);
}

}  // namespace

Vec3 Spline::PointAt(float position) const {
    const auto [segment, t] = Locate(position);
    return GetNode().ToWorld(LocalPoint(ControlPoints(segment), t));
}

Vec3 Spline::TangentAt(float position) const {
    const auto [segment, t] = Locate(position);
    // One unit of position covers all segments, so the derivative by `t` is multiplied by their
    // number. The 3x3 matrix leaves out the node's translation, which must not shift a direction.
    return glm::mat3(GetNode().WorldMatrix()) * LocalTangent(ControlPoints(segment), t) *
           static_cast<float>(SegmentCount());
}

Spline::Segment Spline::SegmentAt(float position) const {
    const int segment = Locate(position).segment;
    return {PointNode(segment), PointNode(segment + 1)};
}

const Node& Spline::PointAhead(float position) const {
    return PointNode(Locate(position).segment + 1);
}

float Spline::PositionOfPoint(int index) const {
    // With four points, index 3 lies at 3/3 = 1 on an open path but at 3/4 on a loop, where a
    // fourth segment leads back to the first point.
    return static_cast<float>(index) / static_cast<float>(SegmentCount());
}

Spline::Stride Spline::StepAlong(float& position, float distance, int accuracy) const {
    // An accuracy below 1 counts as one step, which also keeps this from dividing by zero.
    const float stride = distance / static_cast<float>(std::max(accuracy, 1));
    // Where two points coincide the curve stands still; a step never skips more than one segment.
    const int segments = SegmentCount();
    const float longest = 1.0f / static_cast<float>(segments);
    const glm::mat3 turn(GetNode().WorldMatrix());
    // The steps mostly stay on one segment, whose handles are worked out once.
    int segment = -1;
    const Controls* controls = nullptr;
    const auto locate = [&](float at) {
        const Place place = Locate(at);
        // `segment` is set before the handles are fetched, so the two change together; the return
        // below relies on both.
        if (place.segment != segment) controls = &ControlPoints(segment = place.segment);
        return place.along;
    };
    for (int i = 0; i < std::max(accuracy, 1); ++i) {
        const float along = locate(position);
        const Vec3 tangent = turn * LocalTangent(*controls, along) * static_cast<float>(segments);
        const float speed = std::max(glm::length(tangent), 1e-9f);
        // Dividing a world distance by the speed gives a change of position: a stride of 1 at
        // speed 20 adds 0.05. The speed is measured anew at each step, so a higher accuracy
        // follows changes of speed more closely.
        position = Wrapped(position + std::clamp(stride / speed, -longest, longest));
    }
    // Needed once more, as the last step may have crossed into another segment.
    const float along = locate(position);
    // The same arithmetic as `PointAt`, `TangentAt` and `PointAhead`, to the bit.
    return {GetNode().ToWorld(LocalPoint(*controls, along)),
            turn * LocalTangent(*controls, along) * static_cast<float>(segments), &PointNode(segment + 1)};
}

void Spline::Describe(Fields& fields) {
    fields("loop", m_loop);
}

void Spline::OnRead() {
    // Called only for its check, which throws when there are fewer than two points.
    SegmentCount();
}

int Spline::SegmentCount() const {
    const int points = GetNode().ChildCount();
    if (points < 2) throw std::logic_error("the spline \"" + GetNode().Name() + "\" needs two points or more");
    return m_loop ? points : points - 1;
}

float Spline::Wrapped(float position) const {
    // On a loop 1.25 becomes 0.25 and -0.25 becomes 0.75; an open path stops at 0 and 1.
    return Clamp01(m_loop ? position - std::floor(position) : position);
}

Spline::Place Spline::Locate(float position) const {
    const int count = SegmentCount();
    const float scaled = Wrapped(position) * static_cast<float>(count);
    // Position 1 on three segments scales to 3; the cap makes that the end of segment 2, with a
    // share of 1, instead of a segment that does not exist.
    const int segment = std::min(ToInt(scaled), count - 1);
    return {segment, scaled - static_cast<float>(segment)};
}

Node& Spline::PointNode(int index) const {
    const int count = GetNode().ChildCount();
    return *GetNode().ChildNodes()[m_loop ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

const Spline::Controls& Spline::ControlPoints(int segment) const {
    const std::int64_t frame = Clock::FrameCount();
    // A point added or taken away changes the segments, which are then worked out again at once.
    if (m_pointsFrame != frame || m_controls.size() != static_cast<std::size_t>(SegmentCount())) {
        ReadPoints();
        m_pointsFrame = frame;
    }
    return m_controls[static_cast<std::size_t>(segment)];
}

void Spline::ReadPoints() const {
    const int count = SegmentCount() + (m_loop ? 0 : 1);
    bool moved = m_points.size() != static_cast<std::size_t>(count);
    m_points.resize(static_cast<std::size_t>(count));
    m_pointVersions.resize(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        const Node& node = PointNode(index);
        // Its own version tells apart a point that has taken the place of another in the list.
        const std::uint64_t version = node.WorldVersion();
        // Stores the new version and skips the point if it equals the old one.
        if (std::exchange(m_pointVersions[static_cast<std::size_t>(index)], version) == version) continue;
        const Vec3 point = node.LocalPosition();
        Vec3& known = m_points[static_cast<std::size_t>(index)];
        // A new version need not mean a new local position, so the values are compared before the
        // handles are given up.
        if (known != point || moved) {
            known = point;
            moved = true;
        }
    }
    if (!moved && !m_controls.empty()) return;
    const auto point = [&](int index) {
        // Segment 0 asks for point -1: the last one on a loop, the first one again on an open
        // path.
        const int wrapped = m_loop ? (index + count) % count : std::clamp(index, 0, count - 1);
        return m_points[static_cast<std::size_t>(wrapped)];
    };
    const int segments = SegmentCount();
    m_controls.resize(static_cast<std::size_t>(segments));
    for (int segment = 0; segment < segments; ++segment) {
        m_controls[static_cast<std::size_t>(segment)] =
            HandlesOf(point(segment - 1), point(segment), point(segment + 1), point(segment + 2));
    }
}

}  // namespace tide

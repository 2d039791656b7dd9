#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tide {

/// A smooth path through the children of its node, which are its named points. Between two points it is a cubic Bezier
/// curve whose handles follow the neighbours. A position on it runs from 0 to 1, each segment taking an equal share.
/// Results are in the world, so the path pans and zooms with its parent.
class Spline final : public Component {
public:
    /// The two points around a position; `second` is the one ahead.
    struct Segment {
        Ref<Node> first;
        Ref<Node> second;
    };

    Vec3 PointAt(float position) const;
    /// Not of unit length: its length is the speed at which the point moves with the position.
    Vec3 TangentAt(float position) const;
    Segment SegmentAt(float position) const;
    /// The point ahead of a position: `SegmentAt(position).second`.
    const Node& PointAhead(float position) const;
    /// Where the point with that child index lies.
    float PositionOfPoint(int index) const;

    /// Advances `position` by a world distance (backwards when negative) in `accuracy` steps, and returns the new
    /// point. It stops at the ends, or wraps on a loop.
    Vec3 MoveAlong(float& position, float distance, int accuracy = 3) const {
        return StepAlong(position, distance, accuracy).point;
    }

    /// Where a step ended: its point, with the tangent and the point ahead there as `TangentAt` and `PointAhead` give
    /// them for the new position while the path stays where it is.
    struct Stride {
        Vec3 point;
        Vec3 tangent;
        const Node* ahead;
    };
    /// `MoveAlong`, and what the position asks of the path next, from the segment that the step already found.
    Stride StepAlong(float& position, float distance, int accuracy = 3) const;

    void Describe(Fields& fields) override;

private:
    struct Place {
        int segment;
        float along;
    };
    using Controls = std::array<Vec3, 4>;

    void OnRead() override;
    int SegmentCount() const;
    float Wrapped(float position) const;
    Place Locate(float position) const;
    Node& PointNode(int index) const;
    /// The handles of a segment, worked out from the points as they stood when the frame first asked.
    const Controls& ControlPoints(int segment) const;
    /// Reads the points again, and works out the handles anew if any of them moved.
    void ReadPoints() const;

    bool m_loop = false;
    // Every walker on the path asks for the same few segments in each frame; the points are read once a frame.
    mutable std::int64_t m_pointsFrame = -1;
    mutable std::vector<Vec3> m_points;
    /// The world version of each point when it was read: a point whose world matrix has not been worked out anew since
    /// has kept its place, and is not read again.
    mutable std::vector<std::uint64_t> m_pointVersions;
    mutable std::vector<Controls> m_controls;
};

}  // namespace tide

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"

namespace tide {

class Node;

/// Turns world points into one node's local space, to the bit as `Node::ToLocal` does for finite points, from a copy of
/// the placements of the node and all above it. `Node::ToLocal` asks each ancestor, and each stretched rect the size of
/// its parent, for every point; the copy is taken again whenever the node's world matrix is worked out anew, which any
/// change to those placements or rects brings about. For many points in the space of one node, such as the walkers that
/// share a parent, each frame.
class LocalSpace {
public:
    Vec3 ToLocal(const Node& node, Vec3 worldPoint);

private:
    struct Step {
        Quat unturn;
        Vec3 offset;
        Vec3 scale;
        /// Most placements neither turn nor scale; a step left out where it would give the same bits.
        bool turned;
        bool scaled;
    };

    void Copy(const Node& node);

    /// The world version of the node whose placements the steps hold; versions are never reused by any node.
    std::uint64_t m_version = 0;
    /// From the top of the tree down to the node.
    std::vector<Step> m_steps;
};

}  // namespace tide

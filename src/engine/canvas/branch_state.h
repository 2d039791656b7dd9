#pragma once

#include <optional>

#include "engine/core/maths.h"

namespace tide {

class Camera;
class Node;

/// What a node on a canvas inherits from the canvases, groups, masks and controls on and above it. It is worked out
/// whenever it is needed and never stored, so nothing has to be told when the tree changes.
struct BranchState {
    /// Null on an overlay canvas.
    const Camera* camera = nullptr;
    bool visible = true;
    float alpha = 1;
    bool grey = false;
    /// In screen pixels.
    std::optional<Box2> clip;
    /// Applied to the world placement for drawing alone.
    std::optional<Mat4> warp;

    /// Whether the nearest ray caster is switched on.
    bool castsRays = false;
    /// Whether every group lets it be hit, and lets its controls respond.
    bool takesHits = true;
    bool interactable = true;

    static BranchState Of(const Node& node);
    /// Turns the state of a node's parent into that of the node.
    void Enter(const Node& node);
    void ClipTo(const Box2& screenBox) { clip = clip ? clip->Intersection(screenBox) : screenBox; }
};

}  // namespace tide

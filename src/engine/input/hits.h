#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/scene/node.h"

namespace tide {

/// A graphic or a collider under a screen position.
struct PointerHit {
    Ref<Node> node;
    /// Where the pointer's ray meets it, in the world.
    Vec3 point{};
    bool onCanvas = false;
};

/// Everything that takes hits at a screen position, topmost first: the canvases from front to back, then what each
/// scene ray caster sees, nearest first. Doomed nodes take none, nor does what the immediate-mode GUI covers.
std::vector<PointerHit> HitsAt(Vec2 screenPosition);
/// The first of those; its node is null when there is none.
PointerHit TopHitAt(Vec2 screenPosition);

}  // namespace tide

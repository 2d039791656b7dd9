/*
 * Looks through the running bodies and colliders at each step to decide which half of the physics
 * is needed, and makes, keeps or destroys that half before stepping it. The bodies go first, so
 * the triggers compare placements after the movement.
 */
#include "engine/physics/physics_step.h"

#include <optional>

#include "engine/physics/dynamics.h"
#include "engine/physics/triggers.h"
#include "platform/clock.h"
#include "platform/slot.h"

namespace tide {
namespace {

/// Each half exists only while the scene has work for it; the home has neither.
struct PhysicsState {
    std::optional<Dynamics> dynamics;
    std::optional<Triggers> triggers;
};

Slot<PhysicsState> g_physics;

template <class Half>
Half* KeepWhile(bool needed, std::optional<Half>& half) {
    // Dropping a half also drops what it remembers: triggers made anew report colliders that were
    // already touching.
    if (!needed) half.reset();
    if (needed && !half) half.emplace();
    return needed ? &*half : nullptr;
}

}  // namespace

void StepPhysics() {
    bool anyMoves = false;
    Body::Running().ForEach([&](const Body& body) { anyMoves |= !body.IsKinematic(); });
    if (Dynamics* dynamics = KeepWhile(anyMoves, g_physics->dynamics)) dynamics->Step(Clock::Delta());

    bool anyTrigger = false;
    Collider::Running().ForEach([&](const Collider& collider) { anyTrigger |= collider.IsTrigger(); });
    if (Triggers* triggers = KeepWhile(anyTrigger, g_physics->triggers)) triggers->Step();
}

}  // namespace tide

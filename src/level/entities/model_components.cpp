/*
 * Registers the small model components, names the fields that three of them expose, and spins a
 * node about its vertical axis.
 */
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "level/entities/model_bound.h"
#include "level/entities/model_point.h"
#include "level/entities/player_tween_param.h"
#include "platform/clock.h"

namespace tide {

TIDE_COMPONENT(ModelPoint);
TIDE_COMPONENT(ModelBound);
TIDE_COMPONENT(PlayerTweenParam);
TIDE_COMPONENT(Rotate);

void ModelPoint::Describe(Fields& fields) {
    // The keys are spelled separately from the members, so renaming a member leaves its key
    // unchanged.
    fields("leftHandPoint", LeftHandPoint);
    fields("catchedPoint", CatchedPoint);
    fields("trailPoint", TrailPoint);
}

void PlayerTweenParam::Describe(Fields& fields) {
    fields("curve", PlayerCurve);
    fields("amplitude", Amplitude);
    fields("cycle", Cycle);
}

void Rotate::Describe(Fields& fields) {
    fields("angle", angle);
}

void Rotate::OnStart() {
    // Starting from the node's own angles keeps its x and z tilt while y turns.
    angle = GetNode().LocalEuler();
}

void Rotate::OnUpdate() {
    // Scaled by frame time, the speed is 100 degrees a second at any frame rate: a frame of 0.02
    // seconds adds 2.
    angle.y += 100 * Clock::Delta();
    GetNode().SetLocalEuler(angle);
}

}  // namespace tide

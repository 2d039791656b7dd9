#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace tide {

/// How the player's rig walks from room to room: the ease of the walk and the sway of a walk between rows.
class PlayerTweenParam final : public Component {
public:
    void Describe(Fields& fields) override;

    Curve PlayerCurve;
    float Amplitude = 0.1f;
    int Cycle = 2;
};

/// Spins its node about y.
class Rotate final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Degrees.
    Vec3 angle{0};

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace tide

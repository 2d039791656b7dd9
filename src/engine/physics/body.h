#pragma once

#include "engine/core/maths.h"
#include "engine/core/roster.h"
#include "engine/scene/component.h"

namespace tide {

/// Lets physics move a node: it falls, and the solid colliders on it and below it tumble and stack as one piece.
/// Placing the node by hand works at any time.
class Body final : public Component {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    static Roster<Body>& Running();

    /// A kinematic body stays where it is put and only stands in the way of others.
    bool IsKinematic() const { return m_kinematic; }
    void SetKinematic(bool kinematic);
    void SetGravity(bool gravity) { m_gravity = gravity; }
    /// The share of its speed that it loses per second; it falls at no more than gravity / drag.
    float Drag() const { return m_drag; }
    void SetDrag(float drag) { m_drag = drag; }
    Vec3 Velocity() const { return m_velocity; }
    void SetVelocity(Vec3 velocity) { m_velocity = velocity; }
    /// 1 for each world axis that it may turn about, 0 for a frozen one.
    Vec3 TurnAxes() const { return m_turnAxes; }
    void SetTurnAxes(Vec3 axes) { m_turnAxes = axes; }

    void Describe(Fields& fields) override;

private:
    friend class Dynamics;

    void OnEnable() override;
    void OnDisable() override;

    bool m_kinematic = false;
    bool m_gravity = true;
    float m_mass = 1;
    float m_drag = 0;
    float m_turnDrag = 0.5f;
    Vec3 m_moveAxes{1};
    Vec3 m_turnAxes{1};
    Vec3 m_velocity{0};
    Vec3 m_spin{0};
};

}  // namespace tide

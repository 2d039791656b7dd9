#pragma once

#include "engine/core/maths.h"
#include "level/performance/action_node.h"

namespace tide {

class Body;

/// Sets the object's physics body moving, if its model has one.
class ActionForce final : public ActionNode {
public:
    ActionForce(SimpleDirector& director, Vec3 speed);

    void OnEnter() override;

private:
    Ref<Body> m_physicsBody;
    Vec3 m_speed;
};

}  // namespace tide

/*
 * Finds the physics body while the node is built, then sets its velocity in OnEnter and ends at
 * once, leaving the motion to the physics.
 */
#include "level/performance/action_force.h"

#include "engine/physics/body.h"
#include "engine/scene/node.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"

namespace tide {

// The base constructor has already filled m_pickItem, so it can be read here.
ActionForce::ActionForce(SimpleDirector& director, Vec3 speed) : ActionNode(director), m_speed(speed) {
    const Ref<Node> model = m_pickItem && m_pickItem->Avatar() ? m_pickItem->Avatar()->GameObj() : nullptr;
    if (model) m_physicsBody = model->GetInTree<Body>(Search::All);
}

void ActionForce::OnEnter() {
    ActionNode::OnEnter();
    if (m_physicsBody) m_physicsBody->SetVelocity(m_speed);
    OnExit();
}

}  // namespace tide

/*
 * Holds what physics needs to know of a moving node and lists the running bodies in a roster,
 * which `Dynamics` walks at each step.
 */
#include "engine/physics/body.h"

#include "engine/scene/fields.h"
#include "platform/slot.h"

namespace tide {
namespace {

Slot<Roster<Body>> g_running;

}  // namespace

TIDE_COMPONENT(Body);

Roster<Body>& Body::Running() {
    return *g_running;
}

void Body::SetKinematic(bool kinematic) {
    m_kinematic = kinematic;
    if (kinematic) m_velocity = m_spin = Vec3(0);
}

void Body::Describe(Fields& fields) {
    fields("kinematic", m_kinematic);
    fields("gravity", m_gravity);
    fields("mass", m_mass);
    fields("drag", m_drag);
    fields("turnDrag", m_turnDrag);
    fields("moveAxes", m_moveAxes);
    fields("turnAxes", m_turnAxes);
}

void Body::OnEnable() {
    g_running->Add(*this);
}

void Body::OnDisable() {
    g_running->Remove(*this);
    // Motion from before does not come back when the body is enabled again.
    m_velocity = m_spin = Vec3(0);
}

}  // namespace tide

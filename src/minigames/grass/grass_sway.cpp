/*
 * Rocks a plant around the rotation it had at start, as a function of game time and a phase taken
 * from its position.
 */
#include "minigames/grass/grass_sway.h"

#include <cmath>
#include <numbers>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "platform/clock.h"

namespace tide {

TIDE_COMPONENT(GrassSway);

void GrassSway::Describe(Fields& fields) {
    fields("degrees", m_degrees);
    fields("seconds", m_seconds);
}

void GrassSway::OnStart() {
    m_rest = GetNode().LocalRotation();
    const Vec3 place = GetNode().Position();
    // A wave that rolls across the ground along x, with a little unevenness along z.
    m_phase = place.x * 2.3f + std::sin(place.z * 5.1f) * 1.7f;
}

void GrassSway::OnUpdate() {
    // The period is a divisor below, so zero or less leaves the plant still.
    if (m_seconds <= 0) return;
    const float angle = static_cast<float>(Clock::GameTime()) * 2 * std::numbers::pi_v<float> / m_seconds + m_phase;
    // At 5 degrees the lean reaches 2.25 about x and just under 6 about z, where the faster sine
    // adds up to 1. Starting from `m_rest` each frame keeps errors from piling up.
    const Vec3 lean{std::sin(angle) * m_degrees * 0.45f, 0, std::sin(angle) * m_degrees + std::sin(angle * 2.7f)};
    GetNode().SetLocalRotation(m_rest * FromEuler(lean));
}

}  // namespace tide

/*
 * Keeps the enabled suns in a shared roster, from which `For` picks the light for a camera.
 */
#include "engine/render/sunlight.h"

#include "engine/core/roster.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "platform/slot.h"

namespace tide {
namespace {

Slot<Roster<Sunlight>> g_suns;

}  // namespace

TIDE_COMPONENT(Sunlight);

Lighting Sunlight::For(const Camera& camera) {
    Lighting lighting;
    // Each sun that the camera shows overwrites the one before; if none does, the defaults of
    // `Lighting` remain.
    g_suns->ForEach([&](const Sunlight& sun) {
        if (camera.Shows(sun.GetNode())) lighting = sun.m_lighting;
    });
    // The described direction can have any length, while the shading of highlights counts on a
    // unit vector.
    lighting.direction = Normalized(lighting.direction);
    return lighting;
}

void Sunlight::Describe(Fields& fields) {
    fields("direction", m_lighting.direction);
    fields("sun", m_lighting.sun);
    fields("ambient", m_lighting.ambient);
}

void Sunlight::OnEnable() {
    g_suns->Add(*this);
}

void Sunlight::OnDisable() {
    g_suns->Remove(*this);
}

}  // namespace tide

/*
 * Gathers the particles once at the start and copies the target's layer to them on every update.
 */
#include "ui/touch/refresh_particle_layer.h"

#include "engine/particles/particles.h"
#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(RefreshParticleLayer);

void RefreshParticleLayer::Describe(Fields& fields) {
    fields("target", m_targetObj);
}

void RefreshParticleLayer::OnStart() {
    // Particles added below the node later are not picked up.
    m_particleList = GetNode().GetAllInTree<Particles>();
}

void RefreshParticleLayer::OnUpdate() {
    for (const Ref<Particles>& particles : m_particleList) {
        if (particles && m_targetObj) particles->GetNode().SetLayer(m_targetObj->Layer());
    }
}

}  // namespace tide

#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tide {

class Particles;

/// Keeps the particles below it on the layer of another node, so that they hide and show with it.
class RefreshParticleLayer final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Node> m_targetObj;
    std::vector<Ref<Particles>> m_particleList;
};

}  // namespace tide

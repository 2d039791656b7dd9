#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace tide {

class Camera;

/// Lights the meshes of every camera that shows its layer. The one enabled last wins; without any there is daylight.
class Sunlight final : public Component {
public:
    static Lighting For(const Camera& camera);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Lighting m_lighting;
};

}  // namespace tide

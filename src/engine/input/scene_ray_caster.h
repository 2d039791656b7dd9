#pragma once

#include <vector>

#include "engine/input/hits.h"
#include "engine/render/layer_mask.h"
#include "engine/scene/component.h"

namespace tide {

/// Lets the pointer hit the colliders that the camera on its node shows, wherever no canvas is in the way.
class SceneRayCaster final : public Component {
public:
    /// Appends the hits of every running caster: the camera drawn last comes first, and within one the nearest hit.
    static void CastAll(Vec2 screenPosition, std::vector<PointerHit>& hits);

    void Describe(Fields& fields) override;

private:
    /// Narrows the camera's own layers.
    LayerMask m_layers;
};

}  // namespace tide

#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "framework/assets/asset_operation_handle.h"

namespace tide {

/// The way one fish shadow swims in a water: from point to point to the last and back, pausing at each. Its points
/// are its children, in order.
class FishPath final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Puts the shadow of that fish at the first point, once it has loaded.
    void SetFishShadow(int fishID);
    void RefreshShadowMove();
    void SetPathStay();

    /// Where the shadow is now, in the world; the first point while it has none.
    Vec3 ShadowPosition() const;
    Ref<Node> Shadow() const { return m_fishShadowPos; }
    const std::vector<Ref<Node>>& Points() const { return m_pointList; }

    std::vector<Ref<Node>> m_pointList;
    float m_minStayTime = 0.6f;
    float m_maxStayTime = 1.6f;

private:
    void OnAwake() override;
    void OnUpdate() override;

    Ref<Node> m_fishShadowPos;
    bool m_isStay = false;
    float m_currentStayTime = 0;
    float m_stayTime = 0;
    bool m_startToEnd = true;
    bool m_isInit = false;
    int m_pointIndex = 0;
    bool m_needGuide = false;
    ScopedAssetHandle m_shadowLoad;
};

}  // namespace tide

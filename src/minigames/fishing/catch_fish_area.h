#pragma once

#include <vector>

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace tide {

class FishPath;

/// One fishing water of a level scene: which room it lies in, the paths its fish swim along and the sprays that
/// show now and then while fish are left. A tap on it, from its room, starts fishing there.
class CatchFishArea final : public Component, public ClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Logs, forgets the path and hides it with its shadow.
    void RemoveFishPath(const Ref<FishPath>& path);

    int m_areaID = 0;
    Vec2 m_grid{0};
    std::vector<Ref<FishPath>> m_fishPathList;
    std::vector<Ref<Node>> m_sprayList;
    float currentSprayShowCD = 0;
    float totalSprayShowCD = 5;

private:
    void OnAwake() override;
    void OnUpdate() override;
};

}  // namespace tide

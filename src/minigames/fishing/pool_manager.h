#pragma once

#include <vector>

#include "framework/module/singleton_behaviour.h"

namespace tide {

class CatchFishArea;

/// The fishing waters of a level scene: the `CatchFishArea`s among its active children, in scene order, as they were
/// when it woke. A scene without one has no fishing.
class PoolManager final : public SingletonBehaviour<PoolManager> {
public:
    const std::vector<Ref<CatchFishArea>>& CatchFishAreaInScene() const { return m_catchFishAreaInScene; }

private:
    void OnAwake() override;

    std::vector<Ref<CatchFishArea>> m_catchFishAreaInScene;
};

}  // namespace tide

/*
 * Collects the active child waters once, on waking, and only if the singleton base accepted this
 * instance; a child switched on later is not added.
 */
#include "minigames/fishing/pool_manager.h"

#include "engine/scene/node.h"
#include "minigames/fishing/catch_fish_area.h"

namespace tide {

TIDE_COMPONENT(PoolManager);

void PoolManager::OnAwake() {
    SingletonBehaviour::OnAwake();
    if (!HasCreateSuccessfully) return;
    m_catchFishAreaInScene.clear();
    for (const Ref<Node>& child : GetNode().Children()) {
        if (!child->IsActive()) continue;
        if (const Ref<CatchFishArea> area = child->Get<CatchFishArea>()) m_catchFishAreaInScene.push_back(area);
    }
}

}  // namespace tide

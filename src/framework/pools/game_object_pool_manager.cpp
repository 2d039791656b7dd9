/*
 * Finds or makes the collector for a location and leaves loading and lending to it. All collectors
 * share one inactive root node, under which masters and free copies are kept. OnCreate makes that
 * root, so it has to run before the first CreatePool or Spawn.
 */
#include "framework/pools/game_object_pool_manager.h"

#include <algorithm>

#include "framework/module/orvex_log.h"

namespace tide {

void GameObjectPoolManager::OnCreate(const std::any&) {
    m_root = Node::Create("[PoolManager]");
    m_root->KeepAcrossLoads();
    // So nothing wakes before it is first handed out, and a master stays exactly as it was authored.
    m_root->SetActive(false);
}

Ref<GameObjectCollector> GameObjectPoolManager::CreatePool(const std::string& location, int capacity,
                                                           bool dontDestroy) {
    if (m_collectors.contains(location)) {
        OrvexLog::Warning("Asset is already existed : " + location);
    } else {
        m_collectors.emplace(location, std::make_unique<GameObjectCollector>(m_root, location, capacity, dontDestroy));
    }
    return *m_collectors.at(location);
}

SpawnGameObject GameObjectPoolManager::Spawn(const std::string& location) {
    // The default capacity of 0 makes no copies ahead, so the pool grows only as loans need it.
    if (!m_collectors.contains(location)) CreatePool(location);
    return m_collectors.at(location)->Spawn();
}

bool GameObjectPoolManager::IsAllDone() const {
    // Also true while there are no pools.
    return std::ranges::all_of(m_collectors, [](const auto& entry) { return entry.second->IsDone(); });
}

void GameObjectPoolManager::DestroyAll() {
    for (const std::string& location : m_collectors.Keys()) {
        std::unique_ptr<GameObjectCollector>& collector = m_collectors.at(location);
        if (collector->DontDestroy()) continue;
        collector->Destroy();
        Retire(std::move(collector));
        // With the entry gone, a later Spawn of this location makes a new pool and loads the
        // template again.
        m_collectors.erase(location);
    }
}

}  // namespace tide

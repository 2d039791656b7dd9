#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "framework/assets/asset_operation_handle.h"
#include "framework/pools/spawn_game_object.h"

namespace tide {

/// The pool of one template: loads it once, keeps inactive copies ready, lends them out and takes them back. A template
/// that cannot be loaded gives empty nodes. A routine can `co_await` the pool's load.
class GameObjectCollector final : public Object {
public:
    GameObjectCollector(Ref<Node> root, std::string location, int capacity, bool dontDestroy);

    const std::string& Location() const { return m_location; }
    /// How many copies are made ahead.
    int Capacity() const { return m_capacity; }
    /// Whether it survives `GameObjectPoolManager::DestroyAll`.
    bool DontDestroy() const { return m_dontDestroy; }
    bool IsDone() const { return m_handle.IsDone(); }
    EAssetStates States() const { return m_handle->States(); }
    /// How many copies are free.
    int Count() const { return static_cast<int>(m_free.size()); }
    /// Loans that have not been restored.
    int SpawnCount() const { return m_spawnCount; }

    /// The copy is active and at the top of the main scene, at the origin; the rest is as its last holder left it.
    [[nodiscard]] SpawnGameObject Spawn();

private:
    friend class GameObjectPoolManager;
    friend class SpawnGameObject;

    void OnTemplateLoaded();
    Ref<Node> TakeFreeCopy();
    void HandOut(const SpawnGameObject& spawn, const Ref<Node>& copy);
    void Restore(const Ref<Node>& copy);
    void PutAway(Node& copy);
    /// Copies that are out stay with their holders.
    void Destroy();

    Ref<Node> m_root;
    std::string m_location;
    int m_capacity;
    bool m_dontDestroy;
    ScopedAssetHandle m_handle;
    /// What every copy is cloned from; null while the template is loading.
    Ref<Node> m_master;
    std::deque<Ref<Node>> m_free;
    std::vector<SpawnGameObject> m_pending;
    int m_spawnCount = 0;
};

}  // namespace tide

#pragma once

#include <memory>
#include <string>

#include "framework/module/module_singleton.h"
#include "framework/pools/game_object_collector.h"
#include "framework/pools/spawn_game_object.h"
#include "platform/ordered_map.h"

namespace tide {

/// Keeps one pool of copies for each template location.
///
///     m_splash = GameObjectPoolManager::Instance()->Spawn("Particle/Splash");  // a ScopedSpawn
///     m_splash->Completed(Bind(this, &Net::PlaceSplash));
class GameObjectPoolManager final : public ModuleSingleton<GameObjectPoolManager> {
public:
    using Collectors = OrderedMap<std::string, std::unique_ptr<GameObjectCollector>>;

    void OnCreate(const std::any& createParam) override;

    /// A location that has a pool already gives a warning and that pool, unchanged.
    Ref<GameObjectCollector> CreatePool(const std::string& location, int capacity = 0, bool dontDestroy = false);
    /// Makes the pool if there is none.
    [[nodiscard]] SpawnGameObject Spawn(const std::string& location);

    /// Whether every pool has its template.
    bool IsAllDone() const;
    /// Destroys the pools that are not marked to survive.
    void DestroyAll();
    const Collectors& GetAllCollectors() const { return m_collectors; }

private:
    Ref<Node> m_root;
    Collectors m_collectors;
};

}  // namespace tide

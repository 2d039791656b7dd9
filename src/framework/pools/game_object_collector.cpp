/*
 * Lends out clones of one master node and gives the caller a loan at once, even before the
 * template has loaded. Until then loans wait in m_pending; OnTemplateLoaded builds the master,
 * fills m_free and serves the waiting loans in order. From then on Spawn takes from the front of
 * m_free, Restore puts copies at its back, and a new clone is made when none is usable.
 */
#include "framework/pools/game_object_collector.h"

#include <utility>

#include "engine/core/guard.h"
#include "engine/scene/template.h"
#include "framework/assets/resource_manager.h"

namespace tide {

GameObjectCollector::GameObjectCollector(Ref<Node> root, std::string location, int capacity, bool dontDestroy)
    : m_root(std::move(root)),
      m_location(std::move(location)),
      m_capacity(capacity),
      m_dontDestroy(dontDestroy),
      m_handle(ResourceManager::Instance()->LoadAssetAsync<Template>(m_location)) {
    // Attached in the body, when the members declared after m_handle exist too, since
    // OnTemplateLoaded uses them.
    m_handle.Completed(Bind(this, &GameObjectCollector::OnTemplateLoaded));
}

SpawnGameObject GameObjectCollector::Spawn() {
    SpawnGameObject spawn(*this);
    ++m_spawnCount;
    if (m_master) {
        HandOut(spawn, TakeFreeCopy());
    } else {
        m_pending.push_back(spawn);
    }
    return spawn;
}

void GameObjectCollector::OnTemplateLoaded() {
    m_master = m_handle->InstantiateObject(m_root);
    if (!m_master) m_master = Node::Create(m_location, m_root);
    PutAway(*m_master);
    for (int i = 0; i < m_capacity; ++i) m_free.push_back(m_master->Clone(m_root));

    // The list is emptied first, so a callback that spawns again cannot disturb this loop; with
    // the master set, its loan is served directly. Waiting loans get fresh clones: capacity 2 and
    // three waiting loans make five copies besides the master.
    for (const SpawnGameObject& spawn : std::exchange(m_pending, {})) {
        // An earlier holder's callback may have destroyed the pool.
        if (!m_master) return;
        const Ref<Node> copy = m_master->Clone(m_root);
        if (spawn.IsSpawning()) {
            Guarded("Spawn of " + m_location, [&] { HandOut(spawn, copy); });
        } else {
            // The loan was restored while it waited, so its copy becomes a spare.
            m_free.push_back(copy);
        }
    }
}

Ref<Node> GameObjectCollector::TakeFreeCopy() {
    while (!m_free.empty()) {
        const Ref<Node> copy = std::move(m_free.front());
        m_free.pop_front();
        // A holder may have destroyed the copy as well as restoring it.
        if (copy && !copy->IsDoomed()) return copy;
    }
    return m_master->Clone(m_root);
}

void GameObjectCollector::HandOut(const SpawnGameObject& spawn, const Ref<Node>& copy) {
    spawn.m_loan->go = copy;
    copy->SetParent(nullptr, Keep::Local);
    copy->SetLocalPosition(Vec3(0));
    copy->SetActive(true);
    // The signal is taken out before it is called, so a callback may restore the loan, which
    // clears the signal, without touching the one that is running.
    std::exchange(spawn.m_loan->completed, {})(copy);
}

void GameObjectCollector::Restore(const Ref<Node>& copy) {
    --m_spawnCount;
    // Null when the loan was restored before its copy arrived: only the count changes.
    if (!copy) return;
    PutAway(*copy);
    m_free.push_back(copy);
}

void GameObjectCollector::PutAway(Node& copy) {
    copy.SetActive(false);
    copy.SetParent(m_root, Keep::Local);
    // A copy that is being destroyed stays where it is, and may already be half gone.
    if (copy.Parent() == m_root) copy.SetLocalPosition(Vec3(0));
}

void GameObjectCollector::Destroy() {
    m_handle.Release();
    // The master joins the free copies so that one loop destroys them all. It is null if the
    // template is still loading. Clearing m_master also stops OnTemplateLoaded if a callback
    // destroyed the pool from inside its loop.
    m_free.push_back(std::exchange(m_master, nullptr));
    for (const Ref<Node>& copy : std::exchange(m_free, {})) {
        if (copy) copy->Destroy();
    }
    m_pending.clear();
    m_spawnCount = 0;
}

}  // namespace tide

#include "framework/pools/spawn_game_object.h"

#include <utility>

#include "framework/pools/game_object_collector.h"
#include "framework/pools/game_object_pool_manager.h"

namespace tide {

SpawnGameObject::SpawnGameObject(GameObjectCollector& collector)
    : m_loan(std::make_shared<Loan>(Loan{.collector = collector})) {}

bool SpawnGameObject::IsDone() const {
    return !IsSpawning() || m_loan->go.IsSet() || !m_loan->collector;
}

void SpawnGameObject::Completed(Callback<Ref<Node>> callback) const {
    if (Go()) {
        callback(Go());
    } else if (IsSpawning()) {
        m_loan->completed.Add(std::move(callback));
    }
}

void SpawnGameObject::RemoveCompleted(const Callback<Ref<Node>>& callback) const {
    if (m_loan) m_loan->completed.Remove(callback);
}

void SpawnGameObject::Restore() const {
    if (!IsSpawning()) return;
    // Dropping a callback may drop the last handle.
    const std::shared_ptr<Loan> loan = m_loan;
    loan->isSpawning = false;
    loan->completed.Clear();
    const Ref<Node> go = std::exchange(loan->go, nullptr);

    // Without the module the game is quitting, and the scene goes as a whole.
    if (!GameObjectPoolManager::Exists()) return;
    if (loan->collector) {
        loan->collector->Restore(go);
    } else if (go) {
        go->Destroy();
    }
}

}  // namespace tide

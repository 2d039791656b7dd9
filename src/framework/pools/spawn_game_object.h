#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace tide {

class GameObjectCollector;

/// The loan of one copy from a pool. Copies of the handle share the loan, and every loan is a new one: a handle that
/// was restored can never reach the node again, whoever has it now. A routine can `co_await` the copy's arrival.
class SpawnGameObject {
public:
    SpawnGameObject() = default;

    /// Null while the template is loading, and after `Restore`.
    Ref<Node> Go() const { return m_loan ? m_loan->go : nullptr; }
    /// Handed out and not restored.
    bool IsSpawning() const { return m_loan && m_loan->isSpawning; }
    /// Whether there is nothing left to wait for.
    bool IsDone() const;

    /// Calls back with the copy: at once if it is there already.
    void Completed(Callback<Ref<Node>> callback) const;
    void RemoveCompleted(const Callback<Ref<Node>>& callback) const;

    /// Gives the copy back, or destroys it if its pool is gone, and drops the callbacks. Only the first call counts.
    void Restore() const;

private:
    friend class GameObjectCollector;

    struct Loan {
        Ref<GameObjectCollector> collector;
        Ref<Node> go;
        bool isSpawning = true;
        Signal<Ref<Node>> completed;
    };

    explicit SpawnGameObject(GameObjectCollector& collector);

    std::shared_ptr<Loan> m_loan;
};

/// Owns a loan: restores it when destroyed or given another.
class ScopedSpawn {
public:
    ScopedSpawn() = default;
    ScopedSpawn(SpawnGameObject&& spawn) : m_spawn(std::move(spawn)) {}
    ScopedSpawn(ScopedSpawn&& other) noexcept = default;
    ScopedSpawn& operator=(ScopedSpawn other) noexcept {
        std::swap(m_spawn, other.m_spawn);
        return *this;
    }
    ~ScopedSpawn() { m_spawn.Restore(); }

    const SpawnGameObject* operator->() const { return &m_spawn; }
    bool IsDone() const { return m_spawn.IsDone(); }

private:
    SpawnGameObject m_spawn;
};

}  // namespace tide

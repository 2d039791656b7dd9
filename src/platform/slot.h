#pragma once

#include <utility>

namespace tide {

/// The part of a slot that `ClearSlots` sees.
class SlotBase {
public:
    virtual void Clear() = 0;

protected:
    constexpr SlotBase() = default;
    ~SlotBase() = default;
    void Enlist();
};

/// Holds one piece of process-wide state: made on first use, dropped by `ClearSlots`. All mutable globals are slots,
/// so that the game can quit and start again inside one process with nothing left over. Main thread only.
///
///     Slot<PoolState> g_pools;
///     g_pools->free.clear();
template <class T>
class Slot final : SlotBase {
public:
    constexpr Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    T& operator*() {
        if (!m_value) {
            m_value = new T();
            Enlist();
        }
        return *m_value;
    }
    T* operator->() { return &**this; }

    /// The value if it exists, without making it: for destructors, which may run while slots are being cleared.
    T* Peek() const { return m_value; }

private:
    void Clear() override { delete std::exchange(m_value, nullptr); }

    // A plain pointer keeps the slot trivially destructible, so the order of static destruction never matters.
    T* m_value = nullptr;
};

/// Drops the value of every slot, the youngest first.
void ClearSlots();

}  // namespace tide

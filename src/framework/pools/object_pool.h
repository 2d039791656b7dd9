/*
 * Lends objects by reference and reuses the one released last. Storage and availability are kept
 * apart: m_all holds the objects themselves, m_free points to those not on loan. ListPool puts one
 * shared pool of vectors for each element type on top of this.
 */
#pragma once

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/slot.h"

namespace tide {

/// A stack of reusable objects. The pool owns every object it ever made; callers borrow them.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action onGet = {}, Action onRelease = {})
        : m_onGet(std::move(onGet)), m_onRelease(std::move(onRelease)) {}

    T& Get() {
        // A new object passes through the free list as well, so the lines below, onGet included,
        // treat it like a reused one.
        if (m_free.empty()) m_free.push_back(&m_all.emplace_back());
        T& object = *m_free.back();
        m_free.pop_back();
        if (m_onGet) m_onGet(object);
        return object;
    }

    void Release(T& object) {
        if (!m_free.empty() && m_free.back() == &object) {
            Log::Error("Internal error. Trying to destroy object that is already released to pool.");
        }
        // Runs before the object is free, so a Get from inside the callback cannot hand out this
        // same object.
        if (m_onRelease) m_onRelease(object);
        m_free.push_back(&object);
    }

    int countAll() const { return static_cast<int>(m_all.size()); }
    int countInactive() const { return static_cast<int>(m_free.size()); }
    int countActive() const { return countAll() - countInactive(); }

private:
    // A deque, since its emplace_back leaves existing elements in place. A vector would move them
    // as it grows and break the pointers in m_free and the callers' references.
    std::deque<T> m_all;
    std::vector<T*> m_free;
    Action m_onGet;
    Action m_onRelease;
};

/// Scratch lists that keep their memory between uses. A list comes out empty.
template <class T>
class ListPool {
public:
    static std::vector<T>& Get() { return s_pool->Get(); }
    static void Release(std::vector<T>& list) { s_pool->Release(list); }
    static void Recycle(std::vector<T>& list) { Release(list); }

private:
    struct Pool : ObjectPool<std::vector<T>> {
        // Clearing a vector keeps its capacity: a list that once held 100 items can take 100 again
        // without allocating.
        Pool() : ObjectPool<std::vector<T>>({}, [](std::vector<T>& list) { list.clear(); }) {}
    };

    static inline Slot<Pool> s_pool;
};

}  // namespace tide

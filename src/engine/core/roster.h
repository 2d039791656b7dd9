#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace tide {

/// The objects that a system works on (cameras, colliders, animators), in the order they joined. Destroyed members
/// drop out by themselves, and members may join or leave during a walk; those that join wait for the next one.
template <class T>
class Roster {
public:
    void Add(T& member) { m_members.emplace_back(member); }

    void Remove(const T& member) {
        for (Ref<T>& entry : m_members) {
            if (entry.Get() == &member) entry = nullptr;
        }
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        if (m_walks == 0) std::erase_if(m_members, [](const Ref<T>& entry) { return !entry; });
        const Walk walk(m_walks);
        for (std::size_t i = 0, count = m_members.size(); i < count; ++i) {
            if (T* member = m_members[i].Get()) visit(*member);
        }
    }

    /// Starts bringing what tells whether each member lives into the cache, for a walk that follows.
    void Prefetch() const {
        for (const Ref<T>& entry : m_members) entry.Prefetch();
    }

private:
    struct Walk {
        explicit Walk(int& walks) : walks(++walks) {}
        ~Walk() { --walks; }
        int& walks;
    };

    std::vector<Ref<T>> m_members;
    int m_walks = 0;
};

}  // namespace tide

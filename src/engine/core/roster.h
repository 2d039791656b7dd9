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

    /// As `ForEach`, for members that are seldom in the cache: a batch at a time, whose members are first asked for all
    /// at once, and then each `look` in turn walks the batch, to ask for what the one before brought. So the processor
    /// waits for many at a time rather than each in turn, and a batch is small enough to stay in the cache.
    template <class Visit, class... Look>
    void ForEachFetched(std::size_t batch, Visit&& visit, Look&&... look) {
        if (m_walks == 0) std::erase_if(m_members, [](const Ref<T>& entry) { return !entry; });
        const Walk walk(m_walks);
        for (std::size_t start = 0, count = m_members.size(); start < count; start += batch) {
            const std::size_t end = std::min(count, start + batch);
            for (std::size_t i = start; i < end; ++i) m_members[i].Prefetch();
            const auto walkBatch = [&](auto&& call) {
                for (std::size_t i = start; i < end; ++i) {
                    if (T* member = m_members[i].Get()) call(*member);
                }
            };
            (walkBatch(look), ...);
            walkBatch(visit);
        }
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

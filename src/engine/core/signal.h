#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/callback.h"

namespace tide {

/// A list of callbacks, called in the order they were added. A listener may add or remove listeners, or destroy the
/// signal: the call under way still goes to those that were listening when it began and whose owners are alive.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(m_listeners, [](const Callback<Args...>& other) { return !other; });
        m_listeners.push_back(std::move(listener));
    }

    /// Removes the listeners with the same owner and function.
    void Remove(const Callback<Args...>& listener) { std::erase(m_listeners, listener); }
    void Clear() { m_listeners.clear(); }
    bool IsEmpty() const {
        return std::ranges::none_of(m_listeners, [](const Callback<Args...>& listener) { return bool(listener); });
    }

    void operator()(Args... args) const {
        for (const Callback<Args...>& listener : std::vector(m_listeners)) listener(args...);
    }

private:
    std::vector<Callback<Args...>> m_listeners;
};

}  // namespace tide

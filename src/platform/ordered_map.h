#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tide {

/// A map that is walked in the order its keys were added. It is a plain list searched from the front, which suits the
/// game's small maps; as with any list, adding or erasing moves the entries, so keep no pointer across that.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) emplace(key, value);
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }

    iterator find(const Key& key) { return begin() + IndexOf(key); }
    const_iterator find(const Key& key) const { return begin() + IndexOf(key); }
    bool contains(const Key& key) const { return IndexOf(key) < size(); }

    /// Throws when the key is missing.
    Value& at(const Key& key) { return m_entries[RequiredIndexOf(key)].second; }
    const Value& at(const Key& key) const { return m_entries[RequiredIndexOf(key)].second; }
    /// Adds a default value at the end when the key is missing.
    Value& operator[](const Key& key) { return emplace(key).first->second; }

    /// Null when the key is missing.
    Value* TryGet(const Key& key) { return contains(key) ? &at(key) : nullptr; }
    const Value* TryGet(const Key& key) const { return contains(key) ? &at(key) : nullptr; }
    Value GetOr(const Key& key, Value fallback = {}) const { return contains(key) ? at(key) : fallback; }

    /// Adds the entry unless the key is there already, and tells whether it did.
    template <class... Args>
    std::pair<iterator, bool> emplace(const Key& key, Args&&... args) {
        if (const iterator found = find(key); found != end()) return {found, false};
        m_entries.emplace_back(key, Value(std::forward<Args>(args)...));
        return {end() - 1, true};
    }

    iterator erase(const_iterator position) { return m_entries.erase(position); }
    bool erase(const Key& key) {
        const iterator found = find(key);
        if (found == end()) return false;
        m_entries.erase(found);
        return true;
    }

    /// A copy of the keys, for a walk that changes the map.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const value_type& entry : m_entries) keys.push_back(entry.first);
        return keys;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::size_t IndexOf(const Key& key) const {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; }) - begin();
    }

    std::size_t RequiredIndexOf(const Key& key) const {
        const std::size_t index = IndexOf(key);
        if (index == size()) throw std::out_of_range("The map has no such key");
        return index;
    }

    std::vector<value_type> m_entries;
};

}  // namespace tide

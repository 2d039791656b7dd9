#pragma once

#include <cstddef>
#include <iterator>

#include "framework/config/asset_config.h"

namespace tide {

/// A table's rows in file order, without a copy. It has the names of a standard container, so that loops and
/// algorithms take it; reaching past its end throws.
template <class Row>
class RowList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = const Row*;
        using reference = const Row&;

        Iterator() = default;
        explicit Iterator(AssetConfig::RowStore::const_iterator at) : m_at(at) {}

        const Row& operator*() const { return static_cast<const Row&>(**m_at); }
        const Row* operator->() const { return &**this; }
        Iterator& operator++() { return *this = Iterator(m_at + 1); }
        Iterator operator++(int) { return Iterator(m_at++); }
        bool operator==(const Iterator&) const = default;

    private:
        AssetConfig::RowStore::const_iterator m_at;
    };

    explicit RowList(const AssetConfig::RowStore& rows) : m_rows(&rows) {}

    Iterator begin() const { return Iterator(m_rows->begin()); }
    Iterator end() const { return Iterator(m_rows->end()); }
    int size() const { return static_cast<int>(m_rows->size()); }
    bool empty() const { return m_rows->empty(); }
    const Row& operator[](int index) const { return static_cast<const Row&>(*m_rows->at(index)); }
    const Row& front() const { return (*this)[0]; }
    const Row& back() const { return (*this)[size() - 1]; }

private:
    const AssetConfig::RowStore* m_rows;
};

}  // namespace tide

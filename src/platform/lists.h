#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace tide {

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

/// Appends the item unless the list holds it already, and tells whether it did.
template <class Item>
bool AddOnce(std::vector<Item>& list, const Item& item) {
    if (Contains(list, item)) return false;
    list.push_back(item);
    return true;
}

}  // namespace tide

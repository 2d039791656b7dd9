#pragma once

#include <vector>

#include "platform/random.h"

namespace tide {

/// Draws a row, each with the chance of its weight. When all weights are 0 it is the first; without rows this throws.
template <class Row>
const Row& PickWeighted(const std::vector<const Row*>& rows, int Row::*weight) {
    int total = 0;
    for (const Row* row : rows) total += row->*weight;
    const int roll = Random::Range(0, total);
    int sum = 0;
    for (const Row* row : rows) {
        sum += row->*weight;
        if (sum > roll) return *row;
    }
    return *rows.at(0);
}

/// Draws an item with equal chances. Throws for an empty list.
template <class Item>
Item PickAny(const std::vector<Item>& items) {
    return items.at(Random::Range(0, static_cast<int>(items.size())));
}

}  // namespace tide

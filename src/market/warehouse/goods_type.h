#pragma once

namespace tide {

/// The kind of a good, as the `GoodsType` column of its object row says. Workers' skills favour one of the first five.
enum class GoodsType : int {
    Mushroom = 1,
    Fruit = 2,
    Potherb = 3,
    Medicine = 4,
    Animal = 5,
    /// No kind of its own: the warehouse tab that shows everything.
    AllItem = 6,
};

}  // namespace tide

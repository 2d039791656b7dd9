#pragma once

#include <vector>

#include "level/pack_item_info.h"

namespace tide {

struct CfgLevelTable;

/// What a level hands to the bag stage.
struct BagHandOver {
    const CfgLevelTable* level = nullptr;
    std::vector<PackItemInfo> finds;
    bool isTaskOver = false;
    int powerLeft = 0;
};

namespace BagManager {

/// The level fills it just before the stage begins, and it is emptied when the stage ends.
BagHandOver& GetObjectList();
/// The stage's step in each frame.
inline void Update() {}

}  // namespace BagManager

}  // namespace tide

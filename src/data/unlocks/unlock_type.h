#pragma once

namespace tide {

/// A feature that opens as the player advances. The value is the id of its `CfgUnlock` row.
enum class UnlockType {
    None = 0,
    FishMarket = 101,
    Task = 102,
    SearchBeach = 103,
    PumpWater = 104,
    Collection = 105,
    Grocery = 106,
    Collection2 = 108,
    Sign = 110,
    CatchCrabActivity = 111,
    RandomTreasure = 112,
    PackAllCatchedItems = 113,
    NationalActivity = 114,
    Skin = 115,
    OnlineReward = 116,
    UniversalActivity = 117,
    AutoGather = 118,
    AutoGatherQueue2 = 119,
    AutoGatherQueue3 = 120,
    OffLineIncome = 121,
    Order = 122,
    Employee = 123,
    TalentMarket = 124,
    FoxActivity = 125,
    QixiActivity = 126,
};

}  // namespace tide

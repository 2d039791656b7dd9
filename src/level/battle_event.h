#pragma once

#include "engine/core/object.h"

namespace tide {

class EntityPickupObject;

/// How the mini-game of a pick-up ended.
enum class BattleResult { None, Success, Failed };

/// The messages of a level, each named after its sender and its receiver.
namespace BattleEvent {

/// A pick-up's performance has ended.
struct Action2BattlePickupOver {
    Ref<EntityPickupObject> PickItem;
    tide::BattleResult BattleResult = tide::BattleResult::None;
    int groupID = 0;
};

/// Something that falls from a shaken tree was tapped.
struct Action2BattleClickFallItem {
    int ItemID = 0;
    /// 1 is collected, 3 costs `Stamina`, 4 ends the shaking.
    int Type = 0;
    int Num = 0;
    int Price = 0;
    int Stamina = 0;
    int GroupID = 0;
};

/// With neither a value nor a share, the power is refilled in full.
struct UI2BattleRestorePower {
    int Value = 0;
    float Percent = 0;
};

}  // namespace BattleEvent
}  // namespace tide

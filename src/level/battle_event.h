#pragma once

#include <vector>

#include "engine/core/object.h"
#include "level/task_info.h"

namespace tide {

class Camera;
class EntityPickupObject;

/// How the mini-game of a pick-up ended.
enum class BattleResult { None, Success, Failed };

/// The messages of a level, each named after its sender and its receiver. `HasItem` and `HasBound` count the findable
/// and the marked objects of the current room.
namespace BattleEvent {

// To the world.

/// `isCost` is true for a room that has not been entered in this run.
struct UI2BattleGridChange {
    int GridX = 0;
    int GridY = 0;
    bool isCost = false;
};

/// The player has come to rest, so the visible ground is another.
struct RefreshGridRange {};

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

/// One stroke of the dig game.
struct Dig2BattlePowerChange {};

struct Shake2BattlePowerChange {
    int changeNum = 0;
};

/// A cost in power.
struct CommonChangePower {
    int changePower = 0;
};

/// With neither a value nor a share, the power is refilled in full. Negative ones take power away.
struct UI2BattleRestorePower {
    int Value = 0;
    float Percent = 0;
};

struct ActionSpecialEventAwardOver {
    int ItemID = 0;
    int ItemNum = 0;
};

/// Asks for the magnifier's hint.
struct UI2BattleMarkBound {};

/// Moves cost nothing for the rest of the run.
struct UI2BattleMoveFree {};

/// One tap towards revealing the bonus object.
struct UI2BattleBonusCount {};

/// Ends the run.
struct UI2BattleBattleOver {
    bool IsTaskOver = false;
};

// To the windows.

struct Battle2UIMoveState {
    bool IsMoving = false;
    int HasItem = 0;
    int HasBound = 0;
};

struct Battle2UIPowerChange {
    int Power = 0;
    int HasItem = 0;
    int HasBound = 0;
};

struct Battle2UIPerformState {
    bool IsPerforming = false;
    int HasItem = 0;
    int HasBound = 0;
};

/// Without an object, the marks were cleared.
struct Battle2UIMarkBound {
    Ref<EntityPickupObject> PickItem;
    Ref<Camera> WorldCamera;
    int HasItem = 0;
    int HasBound = 0;
};

/// The bonus object has appeared.
struct Battle2UIBonusTips {};

struct Battle2UITaskInfo {
    bool IsOver = false;
    std::vector<TaskInfo> TaskInfos;
};

/// What the finds should earn, as a multiple of the level's entry cost.
struct Battle2UIIncomeChange {
    float incomeRatio = 0;
};

/// The finds fill the bag.
struct Battle2UIBackClock {};

/// Nothing but bonus objects is left.
struct Battle2UIObjectClear {};

// Between windows and performances.

/// A mini-game has ended.
struct ActionBossEvent {
    bool IsSuccess = false;
};

/// A mini-game was left without a result.
struct ActionExitEvent {};

/// An object's description has been read.
struct UIObjectDesOver {};

/// The tip about a new exhibit has closed.
struct CheckStartValueItemeTipsGuide {};

/// From a worker's page to a block of the market.
struct CheckAddPlaceWorkerGuide {
    int blockID = 0;
};

// Declared for puzzles that no level has yet; nothing sends them.

struct PutIntoBag {};

struct UI2PuzzleDumpWater {
    int dumpType = 0;
};

struct Puzzle2UIRewardObjects {};

struct UI2PuzzleRevertWorld {};

struct UIClueClose {
    bool isFirst = false;
};

}  // namespace BattleEvent

}  // namespace tide

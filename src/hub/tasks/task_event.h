#pragma once

#include "platform/ordered_map.h"

/// What the player has just done, sent by whichever feature performed it. The task chain and the fox event count these
/// inside the sender's call.
namespace tide::TaskEvent {

/// A run of a level has ended, whether or not its goal was met.
struct FinishLevel {
    int ChapterId = 0;
    /// The full id, such as 2003.
    int LevelId = 0;
};

/// Sent in addition to `FinishLevel` when the level's own task was done.
struct FinishLevelTask {
    int ChapterId = 0;
    int LevelId = 0;
};

/// A catch has been packed.
struct GainObjects {
    /// Object id to count.
    OrderedMap<int, int> ObjectDic;
};

struct SellObject {
    int ObjectId = 0;
    int Num = 0;
};

// The chain listens to the next six, but no kind of task counts them.

struct ClaimItem {
    int ItemId = 0;
    int ItemNum = 0;
};

struct BuyObjectBox {
    int BoxId = 0;
};

struct UpgradeWareHouse {};

struct ShelfAllUnlocked {
    int ShelfId = 0;
};

struct UnlockExhibitionArea {
    int exhibitionID = 0;
};

struct ExhibitionGainIncome {
    int price = 0;
};

/// From the chain: the current task has changed, or its progress was counted again.
struct OnTaskProgressUpdate {};
/// From the chain: it was asked to move on from its last row.
struct OnAllTasksFinished {};

/// The player has gained experience, with or without a new level.
struct UpgradeExpGrade {};

struct UnlockChapter {
    int chapterID = 0;
};

struct UpgradeBooth {
    /// The stall's level after the upgrade.
    int boothLevel = 0;
};

struct OnRewardTrophy {};

struct ObtainWorker {
    int workerRarity = 0;
};

/// Once for each level that a worker gains.
struct UpgradeWorker {};
/// A bargaining attempt, successful or not.
struct DebateTime {};
/// A customer's order has been completed.
struct OrderTaskTime {};

struct MakeMoney {
    /// Signed, and clamped to 32 bits.
    int moneyNum = 0;
};

struct ObtainDiamond {
    /// Signed, and clamped to 32 bits.
    int diamondNum = 0;
};

/// Once for each hire draw, however many cards it deals.
struct DrawCard {};

}  // namespace tide::TaskEvent

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/events/event_message.h"

namespace tide {

/// What a task counts: the `Logic` of its row. A "state" kind also counts what the player had achieved before.
enum class TaskType {
    FinishLevel = 101,
    FinishLevel_State = 1011,
    GainObject = 102,
    SellObject = 103,
    UpgradeExpGrade = 113,  ///< Never counts.
    UpgradeExpGrade_State = 1131,
    UnlockChapter = 114,
    UnlockChapter_State = 1141,
    UpgradeBooth = 115,  ///< Never counts.
    UpgradeBooth_State = 1151,
    ObtainWorker_State = 1161,
    ObtainSpecifiedQualityWorker_State = 1211,
    UpgradeWorker = 117,
    DebateTime = 118,
    MakeMoney = 119,
    ObtainDiamond = 120,
    DrawCard = 121,
    OrderTask = 122,
    FinishLevelTask = 123,  ///< Only the fox event listens for it.
};

/// The counting rules that the task chain and the fox event share, applied to one row's `Logic` and `Param`. A count of
/// nothing, unlike one of 0, means that the task is not concerned at all.
class TaskGoal {
public:
    /// The object `alwaysWantedId`, if given, passes whatever id a packing task asks for.
    TaskGoal(int logic, std::vector<int> param, std::optional<int> alwaysWantedId = {});

    /// What the player has already achieved when the task begins.
    std::optional<int> CountAtEntry() const;
    /// What a `TaskEvent` message adds to that progress.
    std::optional<std::int64_t> CountMessage(const IEventMessage& message, int progress) const;

private:
    /// A parameter of 0 matches anything.
    bool Matches(int paramIndex, int value) const;
    bool MatchesSize(int objectId) const;
    bool IsLevelBehind() const;
    int CountStalls() const;
    int CountWorkers() const;
    std::int64_t CountPacked(const IEventMessage& message) const;

    TaskType m_type;
    std::vector<int> m_param;
    std::optional<int> m_alwaysWantedId;
};

/// A task's text, with its target in the place of "{0}".
std::string FormatTaskContent(const std::string& content, int target);

}  // namespace tide

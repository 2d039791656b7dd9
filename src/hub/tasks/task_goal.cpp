/*
 * Turns the rule and parameters of one task row into amounts of progress. A caller builds the goal
 * from a row, asks once for what the player's records already give, and then passes it event
 * messages together with the current progress. It stores no progress and changes no player data.
 * What a position in the parameters means depends on the kind of task, and a parameter list too
 * short for its kind throws, as it is read with at().
 */
#include "hub/tasks/task_goal.h"

#include <utility>

#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "hall/data_exhibition_hall.h"
#include "hub/tasks/task_event.h"
#include "platform/format.h"
#include "workers/data_worker.h"

namespace tide {
namespace {

/// 1, or nothing.
std::optional<int> OneIf(bool counts) {
    return counts ? std::optional(1) : std::nullopt;
}

// Zero becomes nothing, which tells the caller to leave the progress alone.
std::optional<int> IfPositive(int count) {
    return count > 0 ? std::optional(count) : std::nullopt;
}

int PlayerLevel() {
    return GetData<DataPlayer>()->GetMainCityLevel();
}

}  // namespace

// A number that the enum does not list is still a valid value of it and ends in the default cases,
// which count nothing.
TaskGoal::TaskGoal(int logic, std::vector<int> param, std::optional<int> alwaysWantedId)
    : m_type(static_cast<TaskType>(logic)), m_param(std::move(param)), m_alwaysWantedId(alwaysWantedId) {}

std::optional<int> TaskGoal::CountAtEntry() const {
    switch (m_type) {
        case TaskType::FinishLevel_State: return OneIf(IsLevelBehind());
        // Progress of this kind is the level itself, not the levels gained since the task began.
        case TaskType::UpgradeExpGrade_State: return PlayerLevel();
        case TaskType::UnlockChapter_State: return OneIf(GetData<DataLevel>()->ChapterId >= m_param.at(0));
        case TaskType::UpgradeBooth_State: return CountStalls();
        case TaskType::ObtainWorker_State:
        case TaskType::ObtainSpecifiedQualityWorker_State: return IfPositive(CountWorkers());
        default: return std::nullopt;
    }
}

// The message's type is tested before it is read as that type, and a message of another type gives
// nothing.
std::optional<std::int64_t> TaskGoal::CountMessage(const IEventMessage& message, int progress) const {
    using namespace TaskEvent;
    switch (m_type) {
        case TaskType::FinishLevel:
        case TaskType::FinishLevel_State:
            return OneIf(message.Is<FinishLevel>() && Matches(0, message.As<FinishLevel>().ChapterId) &&
                         Matches(1, message.As<FinishLevel>().LevelId));
        case TaskType::GainObject:
            if (!message.Is<GainObjects>()) return std::nullopt;
            // A catch without a matching object gives 0 rather than nothing, so the caller still
            // handles it as a count.
            return CountPacked(message);
        case TaskType::SellObject: {
            if (!message.Is<SellObject>()) return std::nullopt;
            const auto& sale = message.As<SellObject>();
            if (!Matches(1, sale.ObjectId) || !MatchesSize(sale.ObjectId)) return std::nullopt;
            return sale.Num;
        }
        case TaskType::UpgradeExpGrade_State:
            if (!message.Is<UpgradeExpGrade>()) return std::nullopt;
            // The message also comes without a new level, so the difference is taken: progress 4
            // at level 6 adds 2, and progress 6 at level 6 adds nothing.
            return IfPositive(PlayerLevel() - progress);
        case TaskType::UnlockChapter:
        case TaskType::UnlockChapter_State:
            return OneIf(message.Is<UnlockChapter>() && message.As<UnlockChapter>().chapterID == m_param.at(0));
        case TaskType::UpgradeBooth_State:
            // Equality counts a stall as it arrives at the wanted level. With 5 wanted, going from
            // 4 to 5 adds 1 and from 5 to 6 adds nothing, since that stall is already in the
            // count.
            return OneIf(message.Is<UpgradeBooth>() && message.As<UpgradeBooth>().boothLevel == m_param.at(0));
        case TaskType::ObtainWorker_State: return OneIf(message.Is<ObtainWorker>());
        case TaskType::ObtainSpecifiedQualityWorker_State:
            return OneIf(message.Is<ObtainWorker>() && message.As<ObtainWorker>().workerRarity == m_param.at(0));
        case TaskType::UpgradeWorker: return OneIf(message.Is<UpgradeWorker>());
        case TaskType::DebateTime: return OneIf(message.Is<DebateTime>());
        case TaskType::MakeMoney:
            if (!message.Is<MakeMoney>()) return std::nullopt;
            return message.As<MakeMoney>().moneyNum;
        case TaskType::ObtainDiamond:
            if (!message.Is<ObtainDiamond>()) return std::nullopt;
            return message.As<ObtainDiamond>().diamondNum;
        case TaskType::DrawCard: return OneIf(message.Is<DrawCard>());
        case TaskType::OrderTask: return OneIf(message.Is<OrderTaskTime>());
        case TaskType::FinishLevelTask: return OneIf(message.Is<FinishLevelTask>());
        default: return std::nullopt;
    }
}

bool TaskGoal::Matches(int paramIndex, int value) const {
    const int wanted = m_param.at(paramIndex);
    return wanted == 0 || wanted == value;
}

// An object missing from the table has size 0, so it passes only where the task accepts all sizes.
bool TaskGoal::MatchesSize(int objectId) const {
    const CfgObjectTable* object = CfgObject::TryFind(objectId);
    return Matches(0, object ? object->Size : 0);
}

// With parameters 2 and 2003, a player in chapter 3 has passed the level and one in chapter 1 has
// not. Within chapter 2, level 2004 is enough, while 2003 itself needs the flag for the next
// chapter.
bool TaskGoal::IsLevelBehind() const {
    const Ref<DataLevel> level = GetData<DataLevel>();
    if (level->ChapterId != m_param.at(0)) return level->ChapterId > m_param.at(0);
    return level->NeedUnlockNextChapter || level->LevelId > m_param.at(1);
}

int TaskGoal::CountStalls() const {
    int count = 0;
    for (const auto& [stallId, level] : GetData<DataExhibitionHall>()->getAllStallLevel()) {
        if (level >= m_param.at(0)) ++count;
    }
    return count;
}

int TaskGoal::CountWorkers() const {
    int count = 0;
    for (const auto& worker : GetData<DataWorker>()->GetObtainedWokers()) {
        // The kind is tested first, so a task for workers of whatever rarity needs no parameter.
        if (m_type == TaskType::ObtainWorker_State || worker->GetWorkerRarity() == m_param.at(0)) ++count;
    }
    return count;
}

std::int64_t TaskGoal::CountPacked(const IEventMessage& message) const {
    std::int64_t sum = 0;
    for (const auto& [objectId, count] : message.As<TaskEvent::GainObjects>().ObjectDic) {
        // The special object skips the id test but not the size test. If object 7 is wanted in all
        // sizes and 9 is the special one, a catch of two 7s, one 9 and four 5s gives 3.
        if ((objectId == m_alwaysWantedId || Matches(1, objectId)) && MatchesSize(objectId)) sum += count;
    }
    return sum;
}

std::string FormatTaskContent(const std::string& content, int target) {
    return content.find("{0}") == std::string::npos ? content : Format(content, target);
}

}  // namespace tide

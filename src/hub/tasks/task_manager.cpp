/*
 * Drives the task chain from the player record, which holds the current task's id and progress,
 * while a pointer to the table row is kept beside it. Messages pass through the handler to the
 * counting rules, and a resulting amount changes the progress, marks the record dirty and is
 * announced. Claiming pays the row and then enters the next, where earlier achievements are
 * counted at once. OnCreate has to run first, because the other methods read the record it
 * fetches.
 */
#include "hub/tasks/task_manager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "data/config/event_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/rewards/reward_manager.h"
#include "data/save/data_manager.h"
#include "framework/events/event_manager.h"
#include "framework/util/game_log.h"
#include "hub/tasks/task_event.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr int kFirstTaskId = 1;
constexpr int kNoNextTask = -1;

}  // namespace

// The fold makes one subscription for each listed type, all leading to the same handler.
template <class... Messages>
void TaskManager::Listen() {
    (EventManager::Instance()->AddListener<Messages>(this, &TaskManager::HandleTaskEvent), ...);
}

void TaskManager::OnCreate(const std::any&) {
    _storage = GetData<DataPlayer>();
    GameLog::Log(fmt::format("任务ID: {}", _storage->TaskId));
    // Id 0 means that no task has been entered yet. The first one is entered before the lookup
    // below, which then finds its row.
    if (_storage->TaskId == 0) GoToNextTask();
    _cfgTable = CfgTask::Find(_storage->TaskId);

    using namespace TaskEvent;
    Listen<FinishLevel, GainObjects, SellObject, ClaimItem, BuyObjectBox, UpgradeWareHouse, ShelfAllUnlocked,
           UnlockExhibitionArea, ExhibitionGainIncome, UnlockChapter, UpgradeBooth, UpgradeExpGrade, ObtainWorker,
           UpgradeWorker, DebateTime, MakeMoney, ObtainDiamond, DrawCard, OrderTaskTime>();
}

bool TaskManager::Unlocked() const {
    return UITools::GetUnlocked(UnlockType::Task);
}

std::string TaskManager::GetContent() const {
    return FormatTaskContent(Row().Content, Row().Target);
}

int TaskManager::GetTarget() const {
    return Row().Target;
}

int TaskManager::GetProgress() const {
    return _storage->TaskProgress;
}

bool TaskManager::TaskFinished() const {
    return GetProgress() >= GetTarget();
}

bool TaskManager::AllTasksFinished() const {
    return Row().NextTask == kNoNextTask;
}

// Unlike the getters that go through Row, this one gives an empty text when the row is missing
// instead of throwing.
std::string TaskManager::TaskUIJump() const {
    return _cfgTable ? _cfgTable->Jumpto : std::string();
}

bool TaskManager::ClaimReward() {
    if (!TaskFinished()) return false;
    // Paid while the finished task is still current, so that its rewards never count towards the next.
    RewardManager::Instance()->ClaimRewards(Row().Rewards, "任务获得");
    // Reported before moving on, since the report reads the current row.
    Report(Stage::Claimed);
    GoToNextTask();
    return true;
}

void TaskManager::IncreaseProgress(std::int64_t delta) {
    // The sum is made in 64 bits, so it cannot overflow before it is narrowed.
    _storage->TaskProgress = ToInt(_storage->TaskProgress + delta);
    if (TaskFinished()) {
        // The surplus is dropped: 8 of 10 plus 5 is stored as 10.
        _storage->TaskProgress = GetTarget();
        Report(Stage::Reached);
    }
    _storage->SetDirty();
    SendMessage(TaskEvent::OnTaskProgressUpdate{});
}

void TaskManager::GoToNextTask() {
    // With id 0 there is no row to ask for its successor.
    const int nextId = _storage->TaskId == 0 ? kFirstTaskId : Row().NextTask;
    if (nextId == kNoNextTask) {
        SendMessage(TaskEvent::OnAllTasksFinished{});
        return;
    }
    _cfgTable = &CfgTask::Get(nextId);
    _storage->TaskId = nextId;
    _storage->TaskProgress = 0;
    _storage->SetDirty();
    SendMessage(TaskEvent::OnTaskProgressUpdate{});
    Report(Stage::Entered);
    // This comes last because it adds to the progress just set to zero and compares it with the
    // new row's target. A task can therefore be finished as soon as it is entered, with Entered
    // reported before Reached.
    CheckNewTaskState(Row());
}

void TaskManager::CheckNewTaskState(const CfgTaskTable& row) {
    GameLog::Log(fmt::format("判断新任务状态::{}", row.Logic));
    if (static_cast<TaskType>(row.Logic) == TaskType::FinishLevel_State) {
        const Ref<DataLevel> level = GetData<DataLevel>();
        GameLog::Log(fmt::format("新任务是通关新关卡::{},目标章节id::{},目标章节level::{}", row.Logic, row.Param.at(0),
                                 row.Param.at(1)));
        GameLog::Log(fmt::format("当前章节ID::{}，当前level::{}", level->ChapterId, level->LevelId));
    }
    if (const auto count = TaskGoal(row.Logic, row.Param).CountAtEntry()) IncreaseProgress(*count);
}

// The row is tested first, as the two tests at the end throw without one. A finished task takes no
// more messages until it is claimed.
void TaskManager::HandleTaskEvent(const IEventMessage& msg) {
    // A save whose task is no longer in the table must not fail every sale that sends a message.
    if (!_cfgTable || !Unlocked() || TaskFinished() || AllTasksFinished()) return;
    if (const auto count = TaskGoal(Row().Logic, Row().Param).CountMessage(msg, GetProgress()))
        IncreaseProgress(*count);
}

const CfgTaskTable& TaskManager::Row() const {
    if (!_cfgTable) throw std::out_of_range(fmt::format("There is no task {}", _storage->TaskId));
    return *_cfgTable;
}

// Sends one entry per reward, so a row without rewards reports nothing.
void TaskManager::Report(Stage stage) const {
    for (const Reward& reward : Row().Rewards)
        MarlowSdkUtilsReporterCommon::marlow_game_task(Row().Id, static_cast<int>(stage), reward.ItemId, reward.Num);
}

}  // namespace tide

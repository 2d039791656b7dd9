#pragma once

#include <cstdint>
#include <string>

#include "framework/events/event_message.h"
#include "framework/module/module_singleton.h"
#include "hub/tasks/task_goal.h"

namespace tide {

class DataPlayer;
struct CfgTaskTable;

/// The main chain of tasks, which leads the player through the game one goal at a time. It counts the `TaskEvent`
/// messages towards the current task, pays it when it is claimed, and moves on. The chain's last row only marks the
/// end. Its state is two members of the player record.
class TaskManager final : public ModuleSingleton<TaskManager> {
public:
    using TaskType = tide::TaskType;

    void OnCreate(const std::any& createParam) override;

    /// Nothing is counted before then.
    bool Unlocked() const;
    /// Null only when the table lacks the row.
    const CfgTaskTable* GetConfig() const { return _cfgTable; }
    std::string GetContent() const;
    int GetTarget() const;
    int GetProgress() const;
    bool TaskFinished() const;
    bool AllTasksFinished() const;
    /// The window class that the task's jump button opens; empty for none.
    std::string TaskUIJump() const;

    /// Pays the task and enters the next; false while it is not finished.
    bool ClaimReward();
    void IncreaseProgress(std::int64_t delta);
    void GoToNextTask();
    /// Counts what the player had achieved before the task was entered.
    void CheckNewTaskState(const CfgTaskTable& row);
    void HandleTaskEvent(const IEventMessage& msg);

private:
    /// What analytics is told of a task.
    enum class Stage { Reached = 0, Entered = 1, Claimed = 2 };

    template <class... Messages>
    void Listen();
    const CfgTaskTable& Row() const;
    void Report(Stage stage) const;

    Ref<DataPlayer> _storage;
    const CfgTaskTable* _cfgTable = nullptr;
};

}  // namespace tide

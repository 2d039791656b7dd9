#pragma once

#include <cstdint>
#include <string>

#include "framework/events/event_message.h"
#include "framework/module/module_singleton.h"
#include "platform/date_time.h"
#include "platform/ordered_map.h"

namespace tide {

class DataPlayer;
struct CfgActivitytaskTable;

/// The fox event: a list of daily tasks, offered between two dates of the server's clock once level 2001 is finished.
/// It decides when the event is open, counts `TaskEvent` messages towards every task, pays claims, and at the daily
/// reset pays what was left unclaimed. Its state is kept in the player record.
class FoxActivityManager final : public ModuleSingleton<FoxActivityManager> {
public:
    /// The progress of a task that has been claimed.
    static constexpr int kClaimed = -1;

    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;

    // Dates.

    /// Asks the game service for the event's times, and takes those of the constants whatever it answers.
    void InitActivityTime();
    void UseLocalTimeSetting();
    TimeSpan GetActivityLeftTime() const;
    bool IsServerTimeUneffect() const;
    bool JudgeFoxActivityOpen() const;
    /// The same without the test of the level.
    bool JudgeActivityIsStart() const;
    bool JudgeActivityIsOver() const;

    // Opening and closing.

    /// Opens the event and gives every task its initial progress.
    void UnlockFoxActivity();
    /// A task's initial progress.
    int CheckNewTaskState(const CfgActivitytaskTable& row) const;
    void CheckInitInfomation();
    void CloseOnOpenWindows() const;

    // Tasks.

    /// Task id to progress.
    const OrderedMap<int, int>& GetActivityTaskInfo() const;
    void HandleFoxActivityEvent(const IEventMessage& msg) { RefreshFoxActivityTaskInfo(msg); }
    void RefreshFoxActivityTaskInfo(const IEventMessage& msg);
    std::int64_t GetIncreaseNum(int progress, const CfgActivitytaskTable& row, const IEventMessage& msg) const;
    /// Pays only a task that is claimable now, and tells whether it did: a claim may arrive after the daily reset.
    bool GetActivityAward(int taskID, bool isDobule);
    /// Whether every task has been claimed.
    bool IsAllTaskFinish() const;
    bool NeedShowRedDot() const;
    /// Whether that piece of the puzzle is uncovered.
    bool JudgePuzzleStateByPuzzleID(int puzzleID) const;

    // The daily reset.

    void ResetTaskProgress(bool isNeedPayLast);
    void CheckIsNeedPayRewards();
    void ResetProgress();

    // The puzzle's special worker.

    /// Whether the puzzle offers its worker now: every task claimed, and the worker not yet given.
    bool CanGetSpecialWorker() const;
    /// Grants the worker of the lottery row and shows it in the hire result. Does nothing unless it is on offer.
    bool GetSpecialWorker();

    // The sign-up for the prize draw.

    /// Checks the name and the phone number, asks for confirmation and posts them. The texts are stored once the
    /// service has accepted them, whether or not the window that sent them is still open.
    void SubmitSignUp(std::string name, std::string phoneNumber);
    bool IsSubmitting() const { return m_isSubmitting; }
    void SetSubmittedInformation(std::string name, std::string phoneNumber);
    const std::string& GetSubmittedPlayerName() const;
    const std::string& GetSubmittedPlayerPhoneNumber() const;
    bool HavePlayerSubmitted() const;

    bool IsOpenFoxActivity = false;
    /// True until the frame after the event was first judged.
    bool IsWaitInit = true;

private:
    template <class... Messages>
    void Listen();
    bool IsClaimable(const CfgActivitytaskTable& row) const;
    void CloseFoxActivity();

    Ref<DataPlayer> m_storage;
    DateTime m_activityEndTime;
    DateTime m_activityStartTime;
    /// Waiting for the first judgement, and for the service's answer.
    bool isWaitInitTime = true;
    bool isWaitInitCondition = true;
    bool m_isSubmitting = false;
};

}  // namespace tide

/*
 * Runs the fox event from its opening to its last payout. Each frame compares the stored open
 * state with the dates and the level test, and a difference opens or closes the event. While it is
 * open, game messages raise the progress of the tasks up to their targets; a finished task is
 * noted as unpaid until it is claimed, or until the closing or the daily reset pays it. Progress
 * and the list of unpaid tasks live in the player record, and windows follow through the event's
 * messages. Nothing is judged before the server time is known and the service has answered.
 */
#include "hub/fox/fox_activity_manager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/config/constant_table.h"
#include "data/config/event_tables.h"
#include "data/config/object_tables.h"
#include "data/config/worker_tables.h"
#include "data/levels/level_helper.h"
#include "data/player/data_player.h"
#include "data/rewards/reward_manager.h"
#include "data/save/data_manager.h"
#include "framework/events/event_manager.h"
#include "framework/util/game_log.h"
#include "hub/fox/fox_activity_event.h"
#include "hub/tasks/task_event.h"
#include "hub/tasks/task_goal.h"
#include "platform/lists.h"
#include "platform/utf8.h"
#include "publisher/web/marlow_web_service_util.h"
#include "ui/ui_tools.h"
#include "workers/data_worker.h"
#include "workers/hire/data_hire.h"
#include "workers/hire/ui_hire_result.h"

namespace tide {
namespace {

constexpr int kOpeningLevelId = 2001;
/// Counts for every packing task, whichever object that names.
constexpr int kAlwaysWantedObjectId = 1095011;
constexpr std::string_view kLeftoverReason = "国庆活动自动领取昨日未领取奖励";
constexpr int kSpecialWorkerLottery = 1076;
constexpr int kPhoneNumberLength = 11;

// Needs at least six numbers; at() throws on a shorter list.
DateTime DateFromParts(const std::vector<int>& parts) {
    return {parts.at(0), parts.at(1), parts.at(2), parts.at(3), parts.at(4), parts.at(5)};
}

TaskGoal GoalOf(const CfgActivitytaskTable& row) {
    return {row.Logic, row.Param, kAlwaysWantedObjectId};
}

// Works on its own copy, so the rewards in the config row stay as they are.
std::vector<Reward> Doubled(std::vector<Reward> rewards) {
    for (Reward& reward : rewards) reward.Num *= 2;
    return rewards;
}

}  // namespace

// Registers the same handler once for each message type in the list.
template <class... Messages>
void FoxActivityManager::Listen() {
    (EventManager::Instance()->AddListener<Messages>(this, &FoxActivityManager::HandleFoxActivityEvent), ...);
}

void FoxActivityManager::OnCreate(const std::any&) {
    InitActivityTime();
    m_storage = GetData<DataPlayer>();

    using namespace TaskEvent;
    Listen<FinishLevel, FinishLevelTask, GainObjects, SellObject, ClaimItem, BuyObjectBox, UpgradeWareHouse,
           ShelfAllUnlocked, UnlockExhibitionArea, ExhibitionGainIncome, UnlockChapter, UpgradeBooth, UpgradeExpGrade,
           ObtainWorker, UpgradeWorker, DebateTime, MakeMoney, ObtainDiamond, DrawCard, OrderTaskTime>();

    // The record asks for a reset through this flag. It is cleared first so that the reset runs
    // once per request.
    if (m_storage->IsNeedRefresh) {
        m_storage->IsNeedRefresh = false;
        m_storage->SetDirty();
        ResetTaskProgress(true);
    }
}

void FoxActivityManager::OnUpdate() {
    // Taken from the flags as the last frame left them, so it turns false one frame after the
    // first judgement.
    IsWaitInit = isWaitInitCondition || isWaitInitTime;
    if (IsServerTimeUneffect() || isWaitInitCondition) return;

    if (isWaitInitTime) {
        // Setting the state directly makes the comparison below find no change. An event that was
        // already open in an earlier session is therefore not unlocked again, which would
        // overwrite its saved progress.
        IsOpenFoxActivity = JudgeFoxActivityOpen();
        SendMessage(FoxActivityEvent::RefreshFoxActivityState{});
        CheckInitInfomation();
        isWaitInitTime = false;
    }
    // From here on only a change of state matters: open to closed pays and closes, closed to open
    // starts the tasks.
    if (IsOpenFoxActivity == JudgeFoxActivityOpen()) return;
    if (IsOpenFoxActivity) {
        CloseFoxActivity();
    } else {
        UnlockFoxActivity();
        SendMessage(FoxActivityEvent::RefreshFoxActivityState{});
    }
}

void FoxActivityManager::InitActivityTime() {
    MarlowWebServiceUtil::GetActivityData(Bind(this, [this](const ActivityInfoResponse* answer) {
        if (!answer) {
            GameLog::Log("藏狐活动: 网络异常，请求服务器配置时间失败");
        } else if (answer->data.IssueActivity.time.empty()) {
            GameLog::Log("藏狐活动: 服务器没有配置，使用本地配置时间");
        }
        UseLocalTimeSetting();
        // Cleared on a failed request too; otherwise OnUpdate would wait forever without a
        // network.
        isWaitInitCondition = false;
    }));
}

void FoxActivityManager::UseLocalTimeSetting() {
    m_activityEndTime = DateFromParts(Constants().ActivityTask_endTime);
    m_activityStartTime = DateFromParts(Constants().ActivityTask_startTime);
}

// Negative once the end has passed.
TimeSpan FoxActivityManager::GetActivityLeftTime() const {
    return m_activityEndTime - m_storage->GetTime();
}

bool FoxActivityManager::IsServerTimeUneffect() const {
    // The minimum date stands for a server time that is not there yet.
    return m_storage->GetTime() == DateTime::Min();
}

bool FoxActivityManager::JudgeFoxActivityOpen() const {
    return LevelHelper::LevelFinished(kOpeningLevelId) && JudgeActivityIsStart();
}

bool FoxActivityManager::JudgeActivityIsStart() const {
    const DateTime now = m_storage->GetTime();
    // Both ends are excluded, so the event is closed at the exact start and end times.
    return m_activityStartTime < now && now < m_activityEndTime;
}

bool FoxActivityManager::JudgeActivityIsOver() const {
    return m_storage->GetTime() > m_activityEndTime;
}

// Overwrites the progress of every task in the table, claimed ones included, so it must run only
// when the event really starts or has no tasks yet.
void FoxActivityManager::UnlockFoxActivity() {
    IsOpenFoxActivity = true;
    m_storage->SetAfterActivityOverSigned(false);
    for (const CfgActivitytaskTable& row : CfgActivitytask::Rows())
        m_storage->SpringActivityTaskInfo[row.Id] = CheckNewTaskState(row);
    m_storage->SetDirty();
}

int FoxActivityManager::CheckNewTaskState(const CfgActivitytaskTable& row) const {
    GameLog::Log(fmt::format("判断新任务状态::{}", row.Logic));
    // Some goals can be partly met on entry. A count of 7 against a target of 5 starts at 5 and is
    // claimable at once; a goal without such a count starts at 0.
    return std::min(GoalOf(row).CountAtEntry().value_or(0), row.Target);
}

void FoxActivityManager::CheckInitInfomation() {
    // Covers an event found open at the first judgement while the record holds no tasks, since
    // OnUpdate then sees no change that would unlock it.
    if (IsOpenFoxActivity && GetActivityTaskInfo().empty()) UnlockFoxActivity();
}

void FoxActivityManager::CloseFoxActivity() {
    // Cleared before paying, so that task messages the payout may cause are no longer counted.
    IsOpenFoxActivity = false;
    CheckIsNeedPayRewards();
    SendMessage(FoxActivityEvent::RefreshFoxActivityState{});
    CloseOnOpenWindows();
}

void FoxActivityManager::CloseOnOpenWindows() const {
    for (const std::string_view name : {"UIFoxActivitylottery", "UIFoxActivityQixiPuzzle", "UIFoxActivityQixiTaskList",
                                        "UIFoxActivityGuoQingTaskList"})
        UITools::CloseWindow(name);
}

const OrderedMap<int, int>& FoxActivityManager::GetActivityTaskInfo() const {
    return m_storage->SpringActivityTaskInfo;
}

// Applies one message to every task. Claimed and finished tasks are skipped, so -1 is never
// counted up and a finished task cannot drop below its target again.
void FoxActivityManager::RefreshFoxActivityTaskInfo(const IEventMessage& msg) {
    if (!IsOpenFoxActivity) return;
    for (const CfgActivitytaskTable& row : CfgActivitytask::Rows()) {
        int* progress = m_storage->SpringActivityTaskInfo.TryGet(row.Id);
        if (!progress || *progress == kClaimed || *progress == row.Target) continue;
        // Never below 0, where a loss of coins could pass for a claim.
        *progress =
            std::min(ToInt(std::max<std::int64_t>(*progress + GetIncreaseNum(*progress, row, msg), 0)), row.Target);
        // With progress 3, an increase of 4 and a target of 5, the sum 7 is cut to 5 and the task
        // is noted here. This list, not the progress, is what the closing and the daily reset pay
        // from.
        if (*progress == row.Target) m_storage->AddNoGetActivityReward(row.Id);
    }
    m_storage->SetDirty();
    SendMessage(FoxActivityEvent::RefreshActivityTask{});
    SendMessage(FoxActivityEvent::RefreshRedDot{});
}

std::int64_t FoxActivityManager::GetIncreaseNum(int progress, const CfgActivitytaskTable& row,
                                                const IEventMessage& msg) const {
    // A message that does not concern the goal gives no value and adds 0.
    return GoalOf(row).CountMessage(msg, progress).value_or(0);
}

bool FoxActivityManager::GetActivityAward(int taskID, bool isDobule) {
    const CfgActivitytaskTable& row = CfgActivitytask::Get(taskID);
    // Closing pays the finished tasks but leaves their progress as it is.
    if (!IsOpenFoxActivity || !IsClaimable(row)) return false;
    // Marked as claimed and taken off the unpaid list before the payout. A repeated claim then
    // fails the test above, and the closing or reset cannot pay the task a second time.
    m_storage->SpringActivityTaskInfo[taskID] = kClaimed;
    m_storage->ClearNoGetActivityReward(taskID);
    m_storage->SetDirty();
    if (isDobule) {
        RewardManager::Instance()->ClaimRewards(Doubled(row.Rewards), "双倍奖励");
    } else {
        RewardManager::Instance()->ClaimRewards(row.Rewards, "");
    }
    SendMessage(FoxActivityEvent::GetPuzzle{});
    SendMessage(FoxActivityEvent::RefreshRedDot{});
    return true;
}

bool FoxActivityManager::IsClaimable(const CfgActivitytaskTable& row) const {
    // A task missing from the record reads as claimed, so it does not equal a target of 0 or more
    // and cannot be paid.
    return GetActivityTaskInfo().GetOr(row.Id, kClaimed) == row.Target;
}

bool FoxActivityManager::IsAllTaskFinish() const {
    // Also true for an empty list, which is why CanGetSpecialWorker tests for that separately.
    return std::ranges::all_of(GetActivityTaskInfo(), [](const auto& entry) { return entry.second == kClaimed; });
}

bool FoxActivityManager::NeedShowRedDot() const {
    return std::ranges::any_of(CfgActivitytask::Rows(), [this](const auto& row) { return IsClaimable(row); });
}

bool FoxActivityManager::JudgePuzzleStateByPuzzleID(int puzzleID) const {
    // Finds the task by the piece it unlocks; a piece that no task unlocks stays covered.
    const CfgActivitytaskTable* row = CfgActivitytask::First(&CfgActivitytaskTable::UnlockPiece, puzzleID);
    return row && GetActivityTaskInfo().GetOr(row->Id) == kClaimed;
}

void FoxActivityManager::ResetTaskProgress(bool isNeedPayLast) {
    GameLog::Log("重置任务进度");
    // Paid before the reset, so that any progress the payout itself adds is wiped and not carried
    // into the new day.
    if (isNeedPayLast) CheckIsNeedPayRewards();
    ResetProgress();
}

void FoxActivityManager::CheckIsNeedPayRewards() {
    // Walks the config rows and not the unpaid list, so removing an id inside the loop does not
    // disturb the iteration. The plain rewards are paid, never the doubled ones.
    for (const CfgActivitytaskTable& row : CfgActivitytask::Rows()) {
        if (!Contains(m_storage->GetNoGetActivityRewards(), row.Id)) continue;
        RewardManager::Instance()->ClaimRewards(row.Rewards, kLeftoverReason);
        m_storage->ClearNoGetActivityReward(row.Id);
        GameLog::Log(kLeftoverReason);
    }
}

void FoxActivityManager::ResetProgress() {
    // Claimed tasks go from -1 to 0 as well, which lets them count again and covers their puzzle
    // pieces. The task ids stay in the map.
    for (auto& [taskId, progress] : m_storage->SpringActivityTaskInfo) progress = 0;
    m_storage->SetDirty();
    SendMessage(FoxActivityEvent::RefreshRedDot{});
    SendMessage(FoxActivityEvent::RefreshActivityTask{});
}

bool FoxActivityManager::CanGetSpecialWorker() const {
    return IsOpenFoxActivity && !GetActivityTaskInfo().empty() && IsAllTaskFinish() &&
           !m_storage->IsHaveGotSpecialWorker();
}

bool FoxActivityManager::GetSpecialWorker() {
    if (!CanGetSpecialWorker()) return false;
    const CfgLotteryTable& row = CfgLottery::Get(kSpecialWorkerLottery);
    const CfgItemTable& card = CfgItem::Get(row.ItemType);
    // A worker already owned turns into items; the card then says so by not calling it new.
    const LotteryResult result{.cfgLotteryTable = &row, .isNew = !GetData<DataWorker>()->GetWorker(card.SubType)};
    // Noted before the reward is paid, so a second call is turned away by CanGetSpecialWorker. The
    // card's isNew had to be worked out earlier still, because the claim below can change which
    // workers are owned.
    m_storage->SetGetSpecialWorkerInformation(true);
    RewardManager::Instance()->ClaimReward({ItemType::Worker, row.ItemType, row.ItemNum}, "", "");
    UIHireResult::Open({result});
    SendMessage(FoxActivityEvent::RefreshPuzzleState{});
    SendMessage(FoxActivityEvent::RefreshRedDot{});
    return true;
}

void FoxActivityManager::SubmitSignUp(std::string name, std::string phoneNumber) {
    if (m_isSubmitting) {
        GameLog::Log("正在提交");
        return;
    }
    if (name.empty()) return UITools::ShowTips("姓名不可为空");
    if (phoneNumber.empty()) return UITools::ShowTips("手机号不可为空");
    // Counts UTF-16 units: 11 digits pass, 10 or 12 are refused.
    if (Utf8::Utf16Length(phoneNumber) != kPhoneNumberLength)
        return UITools::ShowTips("信息输入格式错误，请检查后重新输入！");
    // Nothing is sent until the player confirms. The name and number move into the callback, so
    // they do not depend on the window that passed them in.
    UITools::ShowDialog("是否确定信息填写正确？姓名及手机号信息一旦提交不可修改",
                        Bind(this, [this, name = std::move(name), phone = std::move(phoneNumber)] {
                            // Tested again because another submission may have started while this
                            // dialog was open.
                            if (m_isSubmitting) return;
                            m_isSubmitting = true;
                            // The service gets one text, with the number first, then "#", then the
                            // name.
                            MarlowWebServiceUtil::UpdateLotteryData(
                                phone + "#" + name,
                                Bind(this, [this, name, phone](bool ok, const MarlowWebServiceUtil::Json& reply) {
                                    // Cleared on failure as well, so the player can try again.
                                    m_isSubmitting = false;
                                    if (!ok) return UITools::ShowTips("提交失败，请检查网络后重试");
                                    SetSubmittedInformation(name, phone);
                                    GameLog::Log("服务器返回: " + reply.dump());
                                }));
                        }));
}

void FoxActivityManager::SetSubmittedInformation(std::string name, std::string phoneNumber) {
    m_storage->SetSubmittedInformation(std::move(name), std::move(phoneNumber));
    // The entry button listens to this message and also uses it to switch off its effect after a
    // sign-up.
    SendMessage(FoxActivityEvent::RefreshRedDot{});
}

const std::string& FoxActivityManager::GetSubmittedPlayerName() const {
    return m_storage->SubmittedPlayerName;
}

const std::string& FoxActivityManager::GetSubmittedPlayerPhoneNumber() const {
    return m_storage->SubmittedPlayerPhoneNumber;
}

bool FoxActivityManager::HavePlayerSubmitted() const {
    // Both texts must be present; one alone does not count as a sign-up.
    return !GetSubmittedPlayerName().empty() && !GetSubmittedPlayerPhoneNumber().empty();
}

}  // namespace tide

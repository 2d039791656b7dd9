/*
 * Fills one task row for either fox list and carries out its buttons. RefreshCellState has to run
 * first: it stores the task id and the config row that the button handlers need, and they do
 * nothing while the row is null. Plain and doubled claims meet in ClaimFoxTask, which asks the
 * manager to pay and, on success, lets the home window play the reward's flight.
 * FoxTasksInListOrder sorts the tasks for both lists by the same test for a claimable task that
 * the cell uses for its button.
 */
#include "hub/fox/ui_fox_activity_task_cell.h"

#include <array>

#include "data/config/event_tables.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "framework/util/game_log.h"
#include "hub/fox/fox_activity_manager.h"
#include "hub/fox/ui_fox_activity_guo_qing_task_list.h"
#include "hub/home/ui_home.h"
#include "hub/tasks/task_goal.h"
#include "platform/format.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/ui_get_rewards.h"

namespace tide {
namespace {

// A Jumpto with this value names no window to open; OnClickGoToTask then just closes the list.
constexpr std::string_view kCloseOnly = "CloseFox";
constexpr std::string_view kDoubleVideo = "激励视频|离线双倍|奖励翻倍|0|展厅离线的收益双倍";

// The order is shared with the icon array in RefreshCellState, where the value serves as the
// index. A new icon goes before kNoIcon and at the same place in that array.
enum RewardIcon { kCoin, kDiamond, kExp, kWorkerExpOne, kWorkerExpTwo, kWorkerExpThree, kNoIcon };

RewardIcon IconOf(int itemId) {
    switch (itemId) {
        case 1001: return kCoin;
        case 1004: return kDiamond;
        case 1003: return kExp;
        case 2001: return kWorkerExpOne;
        case 2002: return kWorkerExpTwo;
        case 2003: return kWorkerExpThree;
        default: return kNoIcon;
    }
}

// Plays the flight on the home window and does nothing when that window is not there. It pays
// nothing itself, so a skipped flight costs the player no reward. Experience has an icon in the
// cell but no flight here, and falls to the default.
void FlyHome(const Reward& reward, const Ref<Node>& icon) {
    const Ref<UIHome> home = UITools::GetWindow<UIHome>();
    if (!home) return;
    switch (IconOf(reward.ItemId)) {
        case kCoin: home->PlayRewardAnim(reward.Num, icon, false); break;
        // This animation takes a position instead of a node, so a missing icon has to be replaced
        // by the origin.
        case kDiamond: home->PlayDiamondRewardAnim(reward.Num, icon ? icon->Position() : Vec3(0), false); break;
        case kWorkerExpOne:
        case kWorkerExpTwo:
        case kWorkerExpThree: home->PlayWorkerEXPAnim(reward.Num, reward.ItemId, icon); break;
        default: break;
    }
}

}  // namespace

TIDE_COMPONENT(UIFoxActivityTaskCell);

// Sorts in one pass into three groups and joins them, which keeps the stored order inside each
// group. With targets of 3, tasks at progress 1, claimed, 3 and 2 come out as 3, 1, 2, claimed.
std::vector<std::pair<int, int>> FoxTasksInListOrder() {
    const Ref<FoxActivityManager> fox = FoxActivityManager::Instance();
    std::vector<std::pair<int, int>> claimable, underWay, claimed;
    for (const auto& [taskId, progress] : fox->GetActivityTaskInfo()) {
        const CfgActivitytaskTable* row = CfgActivitytask::TryFind(taskId);
        // Progress may be stored for a task without a config row; such a task is left out, since
        // its target is unknown.
        if (!row) continue;
        // The claimed marker is tested before the target, because it stands in the same number as
        // the progress and is not a count.
        if (progress == FoxActivityManager::kClaimed) {
            claimed.emplace_back(taskId, progress);
        } else if (progress == row->Target) {
            claimable.emplace_back(taskId, progress);
        } else {
            underWay.emplace_back(taskId, progress);
        }
    }
    claimable.insert(claimable.end(), underWay.begin(), underWay.end());
    claimable.insert(claimable.end(), claimed.begin(), claimed.end());
    return claimable;
}

void ClaimFoxTask(int taskId, bool isDouble, Ref<Node> icon) {
    const CfgActivitytaskTable& row = CfgActivitytask::Get(taskId);
    // Refused before the manager is asked, so a task with no usable first reward is not marked as
    // paid by this call.
    if (row.Rewards.empty() || row.Rewards.front().Num <= 0) {
        GameLog::Error(Format("任务奖励数量为0: {0}", taskId));
        return;
    }
    // Only a claim that pays flies: the task may have been paid meanwhile by the daily reset.
    if (FoxActivityManager::Instance()->GetActivityAward(taskId, isDouble)) FlyHome(row.Rewards.front(), icon);
}

void UIFoxActivityTaskCell::OnAwake() {
    if (uiGetRewards) uiGetRewards->GetNode().SetActive(false);
}

void UIFoxActivityTaskCell::RefreshCellState(int taskID, int prograss) {
    m_taskID = taskID;
    cfgActivitytaskTable = &CfgActivitytask::Get(taskID);
    const CfgActivitytaskTable& row = *cfgActivitytaskTable;
    const bool claimed = prograss == FoxActivityManager::kClaimed;
    // A task is claimable when its progress equals the target: with a target of 5, progress 5
    // shows the claim button and progress 4 does not.
    const bool claimable = !claimed && prograss == row.Target;

    // A claimed task holds a marker instead of a count, so its target stands in for the progress
    // and a target of 5 reads 5/5.
    m_prograssText->SetText(Format("进度: {0}/{1}", claimed ? row.Target : prograss, row.Target));
    const Reward* first = row.Rewards.empty() ? nullptr : &row.Rewards.front();
    m_rewardText->SetText(first ? ToText(first->Num) : "");
    m_descriptionText->SetText(FormatTaskContent(row.Content, row.Target));

    const RewardIcon shown = first ? IconOf(first->ItemId) : kNoIcon;
    if (shown == kNoIcon) {
        GameLog::Error(Format("配置了错误的奖励ID: {0}", first ? first->ItemId : 0));
    } else {
        const std::array<Ref<Node>, 6> icons{m_iconCoin,         m_iconDiamond,      m_iconExp,
                                             m_iconWorkerExpOne, m_iconWorkerExpTwo, m_iconWorkerExpThree};
        // Exactly one icon stays on. For a diamond reward the value is 1, so the second entry is
        // shown and the other five are hidden.
        for (std::size_t i = 0; i < icons.size(); ++i) icons[i]->SetActive(i == static_cast<std::size_t>(shown));
    }

    // Exactly one of these four is active. Claimed and claimable exclude each other, and a task
    // that is neither shows the jump button if it has a Jumpto, or else the mark of a task under
    // way.
    m_getReward->GetNode().SetActive(claimable);
    m_goToTask->GetNode().SetActive(!claimed && !claimable && !row.Jumpto.empty());
    m_isDoingTask->SetActive(!claimed && !claimable && row.Jumpto.empty());
    m_haveGetReward->SetActive(claimed);
    // A panel left open belongs to the task it was opened for, which this cell may no longer show.
    if (uiGetRewards) uiGetRewards->GetNode().SetActive(false);
}

// Finds the icon a flight should start from. When none is visible the cell's own node takes its
// place, so the caller gets a node in either case.
Ref<Node> UIFoxActivityTaskCell::ShownIcon() const {
    for (const Ref<Node>& icon :
         {m_iconCoin, m_iconDiamond, m_iconExp, m_iconWorkerExpOne, m_iconWorkerExpTwo, m_iconWorkerExpThree}) {
        if (icon && icon->IsActiveInTree()) return icon;
    }
    return Ref<Node>(GetNode());
}

void UIFoxActivityTaskCell::GetRewards(bool isDouble) {
    if (cfgActivitytaskTable) ClaimFoxTask(m_taskID, isDouble, ShownIcon());
}

void UIFoxActivityTaskCell::OnClickGetReward() {
    GetRewards(false);
}

void UIFoxActivityTaskCell::OpenGetRewardsTips() {
    if (!cfgActivitytaskTable || cfgActivitytaskTable->Rewards.empty()) return;
    // The id and icon are copied for the callbacks below, which may run after this cell has been
    // given another task. Reading m_taskID there could pay the wrong one.
    const int taskId = m_taskID;
    const Ref<Node> icon = ShownIcon();
    uiGetRewards->GetNode().SetActive(true);
    uiGetRewards->Init(
        cfgActivitytaskTable->Rewards.front(),
        [taskId, icon] {
            GameLog::Log("国庆活动双倍奖励看广告");
            SDKManager::Instance()->PlayAd(
                [taskId, icon](bool rewarded) {
                    GameLog::Log(Format("国庆活动双倍奖励看广告::{0}", rewarded));
                    // Without a reward from the video nothing is claimed, neither doubled nor
                    // plain.
                    if (rewarded) ClaimFoxTask(taskId, true, icon);
                },
                kDoubleVideo);
        },
        [taskId, icon] { ClaimFoxTask(taskId, false, icon); });
}

void UIFoxActivityTaskCell::OnClickGoToTask() {
    if (!cfgActivitytaskTable || cfgActivitytaskTable->Jumpto.empty()) return;
    // The list closes in both cases; only a real target opens a window first and takes the banner
    // away.
    if (cfgActivitytaskTable->Jumpto != kCloseOnly) {
        UITools::OpenWindow(cfgActivitytaskTable->Jumpto);
        SDKManager::Instance()->CloseBannerAd();
    }
    UITools::CloseWindow<UIFoxActivityGuoQingTaskList>();
}

void UIFoxActivityTaskCell::Describe(Fields& fields) {
    fields("getReward", m_getReward);
    fields("goToTask", m_goToTask);
    fields("haveGetReward", m_haveGetReward);
    fields("isDoingTask", m_isDoingTask);
    fields("prograssText", m_prograssText);
    fields("rewardText", m_rewardText);
    fields("descriptionText", m_descriptionText);
    fields("iconCoin", m_iconCoin);
    fields("iconDiamond", m_iconDiamond);
    fields("iconExp", m_iconExp);
    fields("iconWorkerExpOne", m_iconWorkerExpOne);
    fields("iconWorkerExpTwo", m_iconWorkerExpTwo);
    fields("iconWorkerExpThree", m_iconWorkerExpThree);
    fields("uiGetRewards", uiGetRewards);
}

void UIFoxActivityTaskCell::DescribeActions(Actions& actions) {
    actions("OnClickGetReward", &UIFoxActivityTaskCell::OnClickGetReward);
    actions("OnClickGoToTask", &UIFoxActivityTaskCell::OnClickGoToTask);
    actions("OpenGetRewardsTips", &UIFoxActivityTaskCell::OpenGetRewardsTips);
}

}  // namespace tide

#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

class Button;
class Text;
class UIGetRewards;
struct CfgActivitytaskTable;

/// Task id and progress, in the order in which both task lists show them: the claimable first, then those under way,
/// then those claimed, each group in the order of the stored progress.
std::vector<std::pair<int, int>> FoxTasksInListOrder();

/// Pays one fox task, plainly or doubled, and flies its first reward home from `icon`. It belongs to no window: a
/// video may end after the cell that offered it has gone or shows another task.
void ClaimFoxTask(int taskId, bool isDouble, Ref<Node> icon);

/// One task in a fox task list: its text, progress and reward, and a button for what can be done with it now: claim it,
/// go where it is done, or nothing yet.
class UIFoxActivityTaskCell final : public Component {
public:
    void RefreshCellState(int taskID, int prograss);

    void OnClickGetReward();
    void OnClickGoToTask();
    /// Offers the reward plainly or doubled by a video.
    void OpenGetRewardsTips();
    void GetRewards(bool isDouble);

    int TaskId() const { return m_taskID; }

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void OnAwake() override;
    Ref<Node> ShownIcon() const;

    Ref<Button> m_getReward;
    Ref<Button> m_goToTask;
    Ref<Node> m_haveGetReward;
    Ref<Node> m_isDoingTask;
    Ref<Text> m_prograssText;
    Ref<Text> m_rewardText;
    Ref<Text> m_descriptionText;
    Ref<Node> m_iconCoin;
    Ref<Node> m_iconDiamond;
    Ref<Node> m_iconExp;
    Ref<Node> m_iconWorkerExpOne;
    Ref<Node> m_iconWorkerExpTwo;
    Ref<Node> m_iconWorkerExpThree;
    Ref<UIGetRewards> uiGetRewards;

    int m_taskID = 0;
    const CfgActivitytaskTable* cfgActivitytaskTable = nullptr;
};

}  // namespace tide

/*
 * Shows the current task and lets the player claim it or jump to it. Each refresh reads the whole
 * state anew from the task manager, so the window's members are just the nodes it fills. A claim
 * goes through the manager first; the window then either closes at the end of the chain or shows
 * the next task and plays the coins on the home window.
 */
#include "hub/tasks/ui_task.h"

#include "data/config/event_tables.h"
#include "data/config/object_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/motion/animator.h"
#include "engine/scene/find.h"
#include "engine/text/text.h"
#include "hub/home/ui_home.h"
#include "hub/tasks/task_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/count_up.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_item.h"

namespace tide {
namespace {

constexpr float kCountSeconds = 0.6f;

/// The cell's picture is the reward's own, so that a task may pay in anything.
void ShowReward(UIItem& cell, const Reward& reward) {
    cell.Init(reward.ItemId, reward.Num);
    const CfgItemTable* item = CfgItem::TryFind(reward.ItemId);
    // The item table's icon comes first; a reward without a row there gets its icon from its type
    // and id.
    const std::string icon = item ? item->Icon : UITools::GetItemIcon(reward.ItemType, reward.ItemId);
    ShowLateSprite(*FindIn<Image>(cell.GetNode(), "Icon"), kObjectIcons, icon);
}

}  // namespace

TIDE_WINDOW(UITask);

void UITask::OnCreate() {
    m_txtTaskContent = Find<Text>("TxtTaskContent");
    m_imgTaskProgressFg = Find<Image>("ImgTaskProgressFg");
    m_txtTaskProgress = Find<Text>("TxtTaskProgress");
    m_btnClaim = Find("BtnClaim");
    m_txtInProgress = Find("TxtInProgress");
    m_goFinished = Find("GoFinished");
    m_btnJump = Find("BtnJump");
    m_item0 = Find<UIItem>("Item0");
    m_item1 = Find<UIItem>("Item1");
    OnClick("BtnClaim", &UITask::ClickClaim);
    OnClick("BtnClose", &UITask::Close);
    OnClick("BtnJump", &UITask::ClickJump);
}

void UITask::OnRefresh() {
    const Ref<TaskManager> tasks = TaskManager::Instance();
    m_txtTaskContent->SetText(tasks->GetContent());
    const int progress = tasks->GetProgress();
    const int target = tasks->GetTarget();
    // Both numbers are converted before dividing, as 3 of 10 would be 0 in whole numbers. A target
    // of 0 leaves the bar empty.
    m_imgTaskProgressFg->SetFill(target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 0);
    m_txtTaskProgress->SetText(Format("{0}/{1}", progress, target));

    const bool finished = tasks->TaskFinished();
    m_btnClaim->SetActive(finished);
    m_goFinished->SetActive(finished);
    m_txtInProgress->SetActive(!finished);
    m_btnJump->SetActive(!finished && !tasks->TaskUIJump().empty());

    // GetContent above throws when the row is missing, so the pointer is not null here.
    const std::vector<Reward>& rewards = tasks->GetConfig()->Rewards;
    m_item0->GetNode().SetActive(!rewards.empty());
    m_item1->GetNode().SetActive(rewards.size() >= 2);
    if (!rewards.empty()) ShowReward(*m_item0, rewards[0]);
    if (rewards.size() >= 2) ShowReward(*m_item1, rewards[1]);
}

void UITask::ClickClaim() {
    const Ref<TaskManager> tasks = TaskManager::Instance();
    const std::vector<Reward>& rewards = tasks->GetConfig()->Rewards;
    // Read before the claim, which makes the next task current and with it another list of
    // rewards.
    const std::int64_t amount = rewards.empty() ? 0 : rewards[0].Num;
    if (!tasks->ClaimReward()) return;
    // The row just entered may be the end marker, which is not a task to show.
    if (tasks->AllTasksFinished()) return Close();
    OnRefresh();
    PlayCoinAnim(amount);
}

// Runs after the payment, so the record already holds the new total. With 1500 coins and an amount
// of 200, the counter is set back to 1300 and then counts up to 1500. Without the home window or
// its coin element, nothing is played.
void UITask::PlayCoinAnim(std::int64_t amount) {
    const Ref<UIHome> home = UITools::GetWindow<UIHome>();
    const Ref<Node> coin = home ? home->GetUIElement("Coin") : nullptr;
    if (!coin) return;
    const Ref<Animator> shake = FindIn<Animator>(*coin, "Image");
    const Ref<Text> counter = FindIn<Text>(*coin, "txtCoin");
    const std::int64_t newValue = GetData<DataPlayer>()->Coins;
    const std::int64_t oldValue = newValue - amount;
    counter->SetText(ToText(oldValue));
    // Bound to the counter: the window may close while the coins are in the air.
    const auto onEach = [shake, counter, oldValue, newValue, first = true]() mutable {
        shake->Play("Coin_shake");
        // The exchange is true on the first call alone, so later calls shake the icon without
        // restarting the count.
        if (std::exchange(first, false)) CountUp(counter, oldValue, newValue, kCountSeconds);
    };
    UITools::ShowCoinAnim(m_item0->GetNode().Position(), shake->GetNode().Position(), amount, {},
                          Bind(counter.Get(), onEach));
}

void UITask::ClickJump() {
    // OnRefresh hides the button when this name is empty, so a click comes with a window to open.
    const std::string target = TaskManager::Instance()->TaskUIJump();
    Close();
    UITools::OpenWindow(target);
}

}  // namespace tide

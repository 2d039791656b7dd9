/*
 * Fills a fixed set of cells with the first fox tasks, beside a running countdown and a rules
 * panel. OnCreate collects the cells once from the children of LayoutArea; RefreshList then fills
 * or hides them when the window refreshes or a task event arrives. The countdown is written again
 * on every update, and the puzzle window uses the same text builder for its own. PlayOpening comes
 * last in a refresh, once the content is filled.
 */
#include "hub/fox/ui_fox_activity_guo_qing_task_list.h"

#include "engine/canvas/image.h"
#include "engine/motion/tween.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "hub/fox/fox_activity_event.h"
#include "hub/fox/fox_activity_manager.h"
#include "hub/fox/ui_fox_activity_task_cell.h"
#include "platform/format.h"
#include "ui/guide/newbie_guide_manager.h"

namespace tide {

TIDE_WINDOW(UIFoxActivityGuoQingTaskList);

std::string FoxTimeLeftText(TimeSpan left) {
    // A span below zero becomes an empty one, so the text reads zeros instead of negative parts
    // once the end has passed.
    if (left.TotalSeconds() < 0) left = {};
    return Format("{0}天{1}小时{2}分后结束", left.Days(), left.Hours(), left.Minutes());
}

void UIFoxActivityGuoQingTaskList::OnCreate() {
    restTime = Find<Text>("RestTime");
    layoutArea = Find("LayoutArea");
    bg = Find<Image>("Shadow");
    // The layout's own alpha has to be read here, before PlayOpening first sets it to 0, because
    // it is the value the fade ends on.
    m_shadeAlpha = bg->GetColor().a;
    content = Find("List");
    m_activityRules = Find("ActivityRules");
    for (int i = 0; i < layoutArea->ChildCount(); ++i) {
        if (const Ref<UIFoxActivityTaskCell> cell = layoutArea->Child(i)->Get<UIFoxActivityTaskCell>())
            taskCells.push_back(cell);
    }
    OnClick("CloseButton", &UIFoxActivityGuoQingTaskList::Close);
    OnClick("BtnRules", Bind(this, [this] { m_activityRules->SetActive(true); }));
    OnClick("ActivityRules", Bind(this, [this] { m_activityRules->SetActive(false); }));
    EventGrouper.AddListener<FoxActivityEvent::GetPuzzle>(this, &UIFoxActivityGuoQingTaskList::RefreshList);
    EventGrouper.AddListener<FoxActivityEvent::RefreshActivityTask>(this, &UIFoxActivityGuoQingTaskList::RefreshList);
}

void UIFoxActivityGuoQingTaskList::OnRefresh() {
    RefreshRestTime();
    RefreshList();
    PlayOpening();
}

void UIFoxActivityGuoQingTaskList::OnUpdate() {
    RefreshRestTime();
    // A guide may begin while the list is open, between two of its parts; it points at what the list would cover.
    const bool guided = NewbieGuideManager::Instance()->IsDoingGuide();
    // Equal values mean the window is in the wrong state: shown during a guide or hidden without
    // one. SetVisible is therefore called on a change and not on every frame.
    if (Visible() == guided) SetVisible(!guided);
}

void UIFoxActivityGuoQingTaskList::RefreshRestTime() {
    const Ref<FoxActivityManager> fox = FoxActivityManager::Instance();
    // Without the server's clock the last span stays.
    if (!fox->IsServerTimeUneffect()) leftTime = fox->GetActivityLeftTime();
    restTime->SetText(FoxTimeLeftText(leftTime));
}

void UIFoxActivityGuoQingTaskList::RefreshList() {
    m_activityTaskInfoList = FoxTasksInListOrder();
    // The cells set the limit: with four cells and six tasks, the last two in list order are left
    // out. With two tasks, the third and fourth cells are hidden.
    for (std::size_t i = 0; i < taskCells.size(); ++i) {
        const bool filled = i < m_activityTaskInfoList.size();
        taskCells[i]->GetNode().SetActive(filled);
        if (filled) taskCells[i]->RefreshCellState(m_activityTaskInfoList[i].first, m_activityTaskInfoList[i].second);
    }
}

void UIFoxActivityGuoQingTaskList::PlayOpening() {
    Color shade = bg->GetColor();
    shade.a = 0;
    bg->SetColor(shade);
    Tweens::Fade(bg, m_shadeAlpha, animationTime);
    content->SetLocalScale(Vec3(0));
    Tweens::Scale(content, 1, animationTime).Eased(Ease::InOutBack);
}

}  // namespace tide

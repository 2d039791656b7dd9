/*
 * Feeds the fox tasks to a recycling list, which asks this window for the count, the height and
 * the view of its cells. The ordered copy in m_activityTaskInfoList answers those questions, so it
 * is always replaced before the list is told to reload. Closing by the button also tells the
 * puzzle to look at its covers again.
 */
#include "hub/fox/ui_fox_activity_qixi_task_list.h"

#include "framework/events/event_manager.h"
#include "hub/fox/fox_activity_event.h"
#include "hub/fox/ui_fox_activity_task_cell.h"
#include "platform/format.h"

namespace tide {

TIDE_WINDOW(UIFoxActivityQixiTaskList);

void UIFoxActivityQixiTaskList::OnCreate() {
    scroller = Find<RecyclingList>("Scroll");
    cellViewPrefab = Find<UIFoxActivityTaskCell>("UIFoxActivityTaskCell");
    // The template lies in the window itself and is hidden so that it does not show up as an extra
    // task.
    cellViewPrefab->GetNode().SetActive(false);
    scroller->SetSource(this);
    OnClick("CloseButton", &UIFoxActivityQixiTaskList::ClickClose);
    EventGrouper.AddListener<FoxActivityEvent::GetPuzzle>(this, &UIFoxActivityQixiTaskList::Reload);
    EventGrouper.AddListener<FoxActivityEvent::RefreshActivityTask>(this, &UIFoxActivityQixiTaskList::Reload);
}

void UIFoxActivityQixiTaskList::OnRefresh() {
    m_activityTaskInfoList = FoxTasksInListOrder();
    scroller->Reload();
}

void UIFoxActivityQixiTaskList::Reload() {
    m_activityTaskInfoList = FoxTasksInListOrder();
    // A claim reorders the tasks while the player is reading, hence the reload in place, unlike
    // the full one in OnRefresh.
    scroller->ReloadInPlace();
}

Ref<Node> UIFoxActivityQixiTaskList::GetCellView(RecyclingList& list, int index) {
    const Ref<UIFoxActivityTaskCell> cell = list.TakeCell(cellViewPrefab);
    cell->GetNode().SetName(Format("FoxActivityTaskCell{0}", index));
    // The index must lie inside the current copy, as at() throws for one beyond its end.
    const auto& [taskId, progress] = m_activityTaskInfoList.at(static_cast<std::size_t>(index));
    cell->RefreshCellState(taskId, progress);
    return Ref<Node>(cell->GetNode());
}

void UIFoxActivityQixiTaskList::ClickClose() {
    SendMessage(FoxActivityEvent::RefreshPuzzleState{});
    Close();
}

}  // namespace tide

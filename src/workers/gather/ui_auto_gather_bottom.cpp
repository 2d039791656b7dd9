/*
 * Shows the progress of three gathering slots at home and opens the runs window on a tap. The
 * strip's visibility follows the feature's unlock, while RefreshQueues repaints the bars, the
 * texts and the rest and climb icons from the manager and the saved tasks, on refresh and then
 * about once a second. Slot state is read afresh each time and not kept here.
 */
#include "workers/gather/ui_auto_gather_bottom.h"

#include <algorithm>

#include "data/save/data_manager.h"
#include "data/unlocks/unlock_type.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "hub/tasks/task_event.h"
#include "platform/clock.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "workers/gather/auto_gather_manager.h"
#include "workers/gather/data_auto_gather.h"
#include "workers/gather/ui_auto_gather.h"

namespace tide {

TIDE_WINDOW(UIAutoGatherBottom);

void UIAutoGatherBottom::OnCreate() {
    m_queue = Find("Queue");
    m_iconClimb = Find("IconClimb");
    m_iconRest = Find("IconRest");
    m_guideArea = Find("AutoGatherGuideArea");
    for (int i = 0; i < 3; ++i) {
        m_fills[i] = Find<Image>(Format("QueueProcess{0}", i + 1));
        m_texts[i] = Find<Text>(Format("TextProcess{0}", i + 1));
    }
    OnClick("Queue", &UIAutoGatherBottom::OnAutoGatherClick);
    // Lets the strip appear as soon as a chapter unlock opens the feature, without waiting for the
    // next refresh.
    EventGrouper.AddListener<TaskEvent::UnlockChapter>(
        Bind(this, [this] { m_queue->SetActive(UITools::GetUnlocked(UnlockType::AutoGather)); }));
}

void UIAutoGatherBottom::OnRefresh() {
    m_queue->SetActive(UITools::GetUnlocked(UnlockType::AutoGather));
    RefreshQueues();
}

void UIAutoGatherBottom::OnUpdate() {
    interval += Clock::Delta();
    if (interval <= 1) return;
    interval = 0;
    RefreshQueues();
}

void UIAutoGatherBottom::RefreshQueues() {
    const Ref<AutoGatherManager> manager = AutoGatherManager::Instance();
    const Ref<DataAutoGather> data = GetData<DataAutoGather>();
    bool resting = false;
    for (int i = 0; i < 3; ++i) {
        // IsQueueUnlock is given slots counted from 1; the task and time lookups below get the
        // index from 0.
        if (!manager->IsQueueUnlock(i + 1)) {
            m_texts[i]->SetText("未解锁");
            m_fills[i]->GetNode().SetActive(false);
            continue;
        }
        m_fills[i]->GetNode().SetActive(true);
        if (const AutoGatherTask* task = data->GetAutoGatherTaskByIndex(i)) {
            const int left = manager->GetLeftTime(i);
            // Share of the run still to go; the max prevents a division by zero. With 900 of 3600
            // seconds left, x is 0.25, the bar fills to 0.75 and the text reads 00:15:00.
            const float x = static_cast<float>(left) / static_cast<float>(std::max(1, task->AutoGoMountain));
            m_fills[i]->SetFill(1 - x);
            if (x <= 0) {
                m_texts[i]->SetText("已完成");
                resting = true;
            } else {
                m_texts[i]->SetText(Format("{0:00}:{1:00}:{2:00}", left / 3600, left % 3600 / 60, left % 60));
            }
        } else {
            m_texts[i]->SetText("空闲");
            m_fills[i]->SetFill(0);
            resting = true;
        }
    }
    // One finished or free slot is enough for the rest icon; locked slots have no say.
    m_iconRest->SetActive(resting);
    m_iconClimb->SetActive(!resting);
}

void UIAutoGatherBottom::OnAutoGatherClick() {
    UITools::OpenWindow<UIAutoGather>();
}

void UIAutoGatherBottom::StartAutoGatherGuide() {
    NewbieGuideManager::Instance()->Start2DNewbieGuide(
        NewbieGuideType::AutoGather,
        {.target = m_guideArea, .clickAction = Bind(this, &UIAutoGatherBottom::OnAutoGatherClick)});
}

bool UIAutoGatherBottom::GetAutoGatherUnlocked() const {
    // False before OnCreate has found the node, and also while a parent of it is hidden.
    return m_queue && m_queue->IsActiveInTree();
}

}  // namespace tide

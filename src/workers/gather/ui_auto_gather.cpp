/*
 * Shows the gathering slots, each locked, free or running, and a list of what a run has gathered
 * so far. The window hands every slot its index and a callback for opening that list, and redraws
 * a slot when DataAutoGather announces a start or a collection. In between, a slot refreshes its
 * own count, progress and time about once a second. Clicks go to AutoGatherManager, whose messages
 * bring the result back to the display. Refreshing is not purely visual: the first refresh that
 * finds a run finished also has its skill bonus drawn.
 */
#include "workers/gather/ui_auto_gather.h"

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/config/worker_tables.h"
#include "data/save/data_manager.h"
#include "data/unlocks/unlock_type.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "framework/time/time_util.h"
#include "platform/clock.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"
#include "workers/data_worker.h"
#include "workers/gather/auto_gather_manager.h"
#include "workers/gather/data_auto_gather.h"
#include "workers/gather/ui_auto_gather_pickers.h"
#include "workers/worker.h"

namespace tide {
namespace {

// Indexed by queueIndex from 0, in the same order as the cases of
// AutoGatherManager::IsQueueUnlock, which counts from 1.
constexpr std::array kSlotUnlocks{UnlockType::AutoGather, UnlockType::AutoGatherQueue2, UnlockType::AutoGatherQueue3};

// Sizes of 3 and above share the top frame, and those below 1 fall back to the ordinary one.
std::string_view SizeFrame(int size) {
    switch (size) {
        case 1: return "item_ordinary02_Image";
        case 2: return "item_rare02_Image";
        default: return size >= 3 ? "item_priceless02_Image" : "item_ordinary02_Image";
    }
}

void OnClickOf(const Ref<Node>& node, Callback<> handler) {
    Require<Button>(*node)->clicked.Add(std::move(handler));
}

}  // namespace

TIDE_COMPONENT(UIAutoGatherQueue);
TIDE_COMPONENT(UIAutoGatherItemCell);
TIDE_WINDOW(UIAutoGather);

void UIAutoGather::OnCreate() {
    OnClick("btnClose", &UIAutoGather::Close);
    for (int i = 0; i < 3; ++i) {
        m_queues[i] = Find<UIAutoGatherQueue>(Format("Queue{0}", i + 1));
        m_queues[i]->Init(i, Bind(this, &UIAutoGather::OnClickShowAward));
    }
    m_awardList = Find("awardList");
    m_awardList->SetActive(false);
    OnClick("awardList", Bind(this, [this] { m_awardList->SetActive(false); }));
    m_scroll = Find<RecyclingList>("Scroll");
    m_scroll->SetSource(this);
    m_template = Find<UIAutoGatherItemCell>("ItemTemplate");
    // Only a pattern for the list's cells, so it is never shown itself.
    m_template->GetNode().SetActive(false);
    EventGrouper.AddListener<DataAutoGather::AutoGatherTaskStart>(
        Bind(this, [this](const DataAutoGather::AutoGatherTaskStart& message) { RefreshQueue(message.queueIndex); }));
    EventGrouper.AddListener<DataAutoGather::AutoGatherTaskFinished>(Bind(
        this, [this](const DataAutoGather::AutoGatherTaskFinished& message) { RefreshQueue(message.queueIndex); }));
}

void UIAutoGather::RefreshQueue(int queueIndex) {
    if (queueIndex < 0 || queueIndex >= 3) return;
    m_queues[queueIndex]->RefreshState();
    m_queues[queueIndex]->RefreshGatherQueue();
}

void UIAutoGather::OnClickShowAward(int queueIndex) {
    m_awardList->SetActive(true);
    // The list shows a copy taken at the click. Goods drawn while it is open appear the next time
    // it is opened, and a free slot gives an empty list.
    awardData.clear();
    if (const AutoGatherTask* task = GetData<DataAutoGather>()->GetAutoGatherTaskByIndex(queueIndex)) {
        for (const auto& [id, count] : task->Awards) awardData.emplace_back(id, count);
    }
    m_scroll->Reload();
}

Ref<Node> UIAutoGather::GetCellView(RecyclingList& list, int index) {
    // Cells come from the list's pool, so SetData has to fill in every part that depends on the
    // item.
    const Ref<UIAutoGatherItemCell> cell = list.TakeCell(m_template);
    cell->GetNode().SetName(Format("Cell {0}", index));
    cell->SetData(awardData.at(index).first, awardData.at(index).second);
    return cell->GetNode();
}

void UIAutoGatherItemCell::Describe(Fields& fields) {
    fields("itemRare", itemRare);
    fields("itemIcon", itemIcon);
    fields("itemName", itemName);
    fields("itemNum", itemNum);
}

void UIAutoGatherItemCell::SetData(int itemId, int count) {
    const CfgObjectTable& object = CfgObject::Get(itemId);
    ShowLateSprite(*itemIcon, kObjectIcons, object.Icon);
    itemNum->SetText(ToText(count));
    itemName->SetText(object.Name);
    itemRare->SetSpriteName(SizeFrame(object.Size));
}

// The slot.

void UIAutoGatherQueue::Describe(Fields& fields) {
    fields("imageBG", imageBG);
    fields("imgChapterBG", imgChapterBG);
    fields("btnADFinsh", btnADFinsh);
    fields("btnSelect", btnSelect);
    fields("tfUnlock", tfUnlock);
    fields("tfUnSelect", tfUnSelect);
    fields("txtDesc", txtDesc);
    fields("txtProcess", txtProcess);
    fields("imgProcess", imgProcess);
    fields("redpoint", redpoint);
    fields("txtAwardNum", txtAwardNum);
    fields("btnAward", btnAward);
    fields("txtChapterName", txtChapterName);
    fields("tfProcessing", tfProcessing);
    fields("btnShowAward", btnShowAward);
    fields("WorkerImage", WorkerImage);
    fields("spriteQuality", spriteQuality);
}

// To be called once for each slot, as every call adds the click handlers to the buttons again.
void UIAutoGatherQueue::Init(int index, Callback<int> onShowAward) {
    bInit = true;
    queueIndex = index;
    m_onShowAward = std::move(onShowAward);
    RefreshState();
    RefreshGatherQueue();
    OnClickOf(btnAward, Bind(this, &UIAutoGatherQueue::OnAwardClick));
    OnClickOf(btnADFinsh, Bind(this, &UIAutoGatherQueue::OnADFinishClick));
    OnClickOf(btnSelect, Bind(this, &UIAutoGatherQueue::OnSelectClick));
    OnClickOf(btnShowAward, Bind(this, &UIAutoGatherQueue::OnButtonShowAwardClick));
}

void UIAutoGatherQueue::OnUpdate() {
    interval += Clock::Delta();
    // Until Init has run, queueIndex and the display are not ready. The time still adds up, so a
    // slot that has waited a second refreshes on its first update after Init.
    if (interval < 1 || !bInit) return;
    interval = 0;
    RefreshGatherQueue();
}

// Looked up afresh on each use, because a collection may end the run and leave an older pointer
// invalid.
AutoGatherTask* UIAutoGatherQueue::Task() const {
    return GetData<DataAutoGather>()->GetAutoGatherTaskByIndex(queueIndex);
}

// Picks one of three faces: locked, free or running. The lock is tested first, so a locked slot
// shows its unlock condition whatever it holds.
void UIAutoGatherQueue::RefreshState() {
    if (!AutoGatherManager::Instance()->IsQueueUnlock(queueIndex + 1)) {
        imageBG->SetSpriteName("bg_autolock_Image");
        tfProcessing->SetActive(false);
        tfUnlock->SetActive(true);
        tfUnSelect->SetActive(false);
        txtDesc->SetText(UITools::GetLockTips(kSlotUnlocks.at(queueIndex)));
        return;
    }
    const AutoGatherTask* task = Task();
    if (!task) {
        imageBG->SetSpriteName("bg_autoselect_Image");
        tfProcessing->SetActive(false);
        tfUnlock->SetActive(false);
        tfUnSelect->SetActive(true);
        return;
    }
    const CfgChapterTable& chapter = CfgChapter::Get(task->ChapterId);
    txtChapterName->SetText(chapter.Title);
    ShowLateSprite(*imgChapterBG, "UITexture/IconChapterBg/", chapter.ChapterRes);
    imageBG->SetSpriteName("bg_levelmap_Image");
    tfProcessing->SetActive(true);
    tfUnlock->SetActive(false);
    tfUnSelect->SetActive(false);
    // Seconds until the video may be used again. With a cool-down of 30 minutes and a use 600
    // seconds ago, 1200 remain; a slot that never used it has a stamp of 0 and is ready.
    const int wait = GetData<DataAutoGather>()->GetAutoGatherADTimeStame(queueIndex) + Constants().AdAtuoMounCD * 60 -
                     TimeUtil::GetNowUnixTimeSeconds();
    // Grey only signals the cool-down. The button still takes clicks, and OnADFinishClick then
    // says how long to wait.
    Require<Image>(*btnADFinsh)->SetColor(wait <= 0 ? kWhite : Color{0.6f, 0.6f, 0.6f, 1});
    // The worker's record may be gone while the run goes on; the portrait and quality are then
    // left as they were.
    if (const Ref<Worker> worker = GetData<DataWorker>()->GetWorker(task->WorkId)) {
        ShowLateSprite(*WorkerImage, "UITexture/IconWorker/", worker->GetWorkerCfg().Icon);
        spriteQuality->SetSpriteName(UITools::GetQualitySprite(worker->GetWorkerRarity()));
    }
}

void UIAutoGatherQueue::RefreshGatherQueue() {
    AutoGatherTask* task = Task();
    if (!task) return;
    const int left = AutoGatherManager::Instance()->GetLeftTime(queueIndex);
    int total = 0;
    for (const auto& [id, count] : task->Awards) total += count;
    txtAwardNum->SetText(ToText(total));
    redpoint->SetActive(!task->Awards.empty());
    // At least 1, so that a run of length 0 does not divide by zero.
    const float length = static_cast<float>(std::max(1, task->AutoGoMountain));
    // With 900 of 3600 seconds left, the bar is three quarters full.
    imgProcess->SetFill(1 - static_cast<float>(left) / length);
    bool showVideo = true;
    if (static_cast<float>(left) / length <= 0) {
        txtProcess->SetText("已完成");
        if (!task->AddExtend) {
            // The total was summed before the bonus, so the bonus is added here for display,
            // counted as one object per draw. The next refresh sums the real Awards.
            total += AutoGatherManager::Instance()->GetAutoGatherExtendGoodsCount(queueIndex);
            txtAwardNum->SetText(ToText(total));
            // Sets AddExtend, which keeps the next refresh and a later collection from drawing the
            // bonus again.
            AutoGatherManager::Instance()->GenerateAwardGoodsByWorkSkill(queueIndex);
        }
        showVideo = false;
    } else {
        // 3725 seconds read 01:02:05.
        txtProcess->SetText(Format("{0:00}:{1:00}:{2:00}", left / 3600, left % 3600 / 60, left % 60));
    }
    if (btnADFinsh->IsActive() != showVideo) btnADFinsh->SetActive(showVideo);
}

void UIAutoGatherQueue::OnAwardClick() {
    // The slot is redrawn by the message that the collection sends, so nothing is refreshed here.
    AutoGatherManager::Instance()->CollectAward(queueIndex);
}

void UIAutoGatherQueue::OnADFinishClick() {
    const int wait = GetData<DataAutoGather>()->GetAutoGatherADTimeStame(queueIndex) + Constants().AdAtuoMounCD * 60 -
                     TimeUtil::GetNowUnixTimeSeconds();
    if (wait > 0) {
        return UITools::ShowTipsText(
            Format("功能冷却中，需等待{0:D2}时{1:D2}分{2:D2}秒后才可使用", wait / 3600, wait % 3600 / 60, wait % 60));
    }
    // The reward is earned even if the window has closed meanwhile.
    const int slot = queueIndex;
    SDKManager::Instance()->PlayAd(
        [slot](bool rewarded) {
            // The run may have been collected while the video played; the manager looks the slot
            // up again and does nothing if it is free.
            if (rewarded) AutoGatherManager::Instance()->FinishAutoGatherImmediately(slot);
        },
        "激励视频|自动赶山|立即完成自动赶山");
}

void UIAutoGatherQueue::OnSelectClick() {
    // Guards against a click on a slot that is locked or already has a run, so the worker list
    // opens for free slots only.
    if (!AutoGatherManager::Instance()->IsQueueUnlock(queueIndex + 1) || Task()) return;
    UITools::OpenWindow<UIAutoGatherWorkerList>(queueIndex);
}

void UIAutoGatherQueue::OnButtonShowAwardClick() {
    if (m_onShowAward) m_onShowAward(queueIndex);
}

}  // namespace tide

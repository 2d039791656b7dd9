/*
 * Takes the player through the two choices that start a gathering run: first a worker, then a
 * chapter. The worker list is opened with a slot index, and its cells pass that index with the
 * worker's id to the chapter window as AutoGatherWorkerData. A chapter cell reports its choice
 * through a callback to the window, which moves the worker and tells AutoGatherManager to start.
 * Both windows feed a recycling list, so cells are reused and SetData has to set afresh whatever
 * depends on the row.
 */
#include "workers/gather/ui_auto_gather_pickers.h"

#include <algorithm>
#include <any>

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/worker_tables.h"
#include "data/levels/data_level.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/time/time_util.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"
#include "workers/data_worker.h"
#include "workers/detail/ui_worker_detail.h"
#include "workers/gather/auto_gather_manager.h"
#include "workers/gather/data_auto_gather.h"
#include "workers/worker.h"
#include "workers/worker_face.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

/// Whether `a` goes before `b`: unlike the send list, busy ones first.
bool Before(const Worker& a, const Worker& b) {
    // Busy state decides first; RanksAbove settles only pairs that are both busy or both idle.
    if (a.IsBusy() != b.IsBusy()) return a.IsBusy();
    return RanksAbove(a, b);
}

}  // namespace

TIDE_COMPONENT(UIAutoGatherWorkerCell);
TIDE_COMPONENT(UIAutoGatherSelectCell);
TIDE_WINDOW(UIAutoGatherWorkerList);
TIDE_WINDOW(UIAutoGatherSelect);

// The worker picker.

std::vector<int> UIAutoGatherWorkerList::Peddlers() {
    return GetData<DataWorker>()->GetSortedWorkerIds(
        [](const Worker& worker) { return worker.GetWorkerType() == WorkerType::Peddler; }, &Before);
}

void UIAutoGatherWorkerList::OnCreate() {
    OnClick("BtnClose", &UIAutoGatherWorkerList::Close);
    m_scroll = Find<RecyclingList>("Scroll");
    m_scroll->SetSource(this);
    m_template = Find<UIAutoGatherWorkerCell>("WorkerItemPrefab");
    m_template->GetNode().SetActive(false);
    m_empty = Find("TxtEmpty");
    m_panel = Find("Panel");
    // Must be read before OnRefresh first resizes the panel; taken later, the limit could shrink
    // to the height of a short list.
    m_tallest = m_panel->GetRect().Height();
}

void UIAutoGatherWorkerList::OnRefresh() {
    queueId = UserData<int>();
    workerItemData = Peddlers();
    m_empty->SetActive(workerItemData.empty());
    m_scroll->Reload();
    // The panel ends under the last keeper; a long list scrolls in the tallest panel.
    constexpr float kFrame = 240, kEmptyHeight = 640;
    // Needs the Reload above, as the content length follows the new data. A content length of 472
    // gives 712; the result is then capped at m_tallest, and so is the empty height.
    const float height = workerItemData.empty() ? kEmptyHeight : kFrame + m_scroll->ContentLength();
    m_panel->GetRect().SetHeight(std::min(height, m_tallest));
}

Ref<Node> UIAutoGatherWorkerList::GetCellView(RecyclingList& list, int index) {
    const Ref<UIAutoGatherWorkerCell> cell = list.TakeCell(m_template);
    cell->GetNode().SetName(Format("CellSendWorker {0}", index));
    cell->SetData(queueId, workerItemData.at(index));
    return cell->GetNode();
}

void UIAutoGatherWorkerCell::Describe(Fields& fields) {
    fields("txtSkillEffect", txtSkillEffect);
    fields("txtName", txtName);
    fields("txtLevel", txtLevel);
    fields("energyText", energyText);
    fields("noEnergyText", noEnergyText);
    fields("noneState", noneState);
    fields("boothState", boothState);
    fields("gatherState", gatherState);
    fields("timeText", timeText);
    fields("iconWorker", iconWorker);
    fields("spriteQuality", spriteQuality);
    fields("energySlider", energySlider);
    fields("bgSprite", bgSprite);
    fields("NoEnergyState", NoEnergyState);
    fields("btnSend", btnSend);
    fields("infoButton", infoButton);
}

void UIAutoGatherWorkerCell::OnAwake() {
    Require<Button>(*btnSend)->clicked.Add(Bind(this, &UIAutoGatherWorkerCell::OnBtnSend));
    Require<Button>(*infoButton)->clicked.Add(Bind(this, &UIAutoGatherWorkerCell::OpenWorkerInfo));
}

// False for an id that has no worker. Energy exactly at the limit is enough.
bool UIAutoGatherWorkerCell::IsEnergyEnough() const {
    const Ref<Worker> worker = GetData<DataWorker>()->GetWorker(workerID);
    return worker && worker->Energy >= static_cast<float>(Constants().EnergyLowLimit);
}

void UIAutoGatherWorkerCell::SetData(int queue, int id) {
    queueId = queue;
    workerID = id;
    const Ref<Worker> worker = GetData<DataWorker>()->GetWorker(workerID);
    ShowWorkerFace(*worker, *iconWorker, *spriteQuality, *txtName, *txtLevel, *txtSkillEffect);

    const float cap = worker->GetEnergyLimitAtCurrentLevel();
    const std::string energy = Format("{0}/{1}", ToInt(worker->Energy), cap);
    energyText->SetText(energy);
    noEnergyText->SetText(energy);
    const bool enough = IsEnergyEnough();
    energyText->GetNode().SetActive(enough);
    noEnergyText->GetNode().SetActive(!enough);
    // A cap of 0 gives an empty bar instead of a division by zero.
    energySlider->SetFill(cap > 0 ? worker->Energy / cap : 0);

    // Low energy outranks the send status: at most one of the four state nodes shows, and a tired
    // worker shows NoEnergyState even while at a booth or gathering.
    const SendType status = worker->GetSendType();
    noneState->GetNode().SetActive(enough && status == SendType::None);
    boothState->GetNode().SetActive(enough && status == SendType::Booth);
    gatherState->GetNode().SetActive(enough && status == SendType::Gather);
    NoEnergyState->SetActive(!enough);
    timeText->SetText(
        TimeUtil::GetFormattedLeftTimeHMS(AutoGatherManager::Instance()->GetAutoGatherGoMountainByWorkId(workerID)));
    // The locked background marks the cases OnBtnSend turns down: already gathering, or too little
    // energy. A worker at a booth can still be chosen and keeps the other one.
    bgSprite->SetSpriteName(status == SendType::Gather || !enough ? "bg_autolock_Image" : "bg_autoselect_Image");
}

// Checks energy before status, so a tired worker gets the energy tip whatever it is doing. A
// gathering worker is refused, one at a booth needs the player's consent, and an idle one goes
// straight on to the chapters.
void UIAutoGatherWorkerCell::OnBtnSend() {
    const Ref<Worker> worker = GetData<DataWorker>()->GetWorker(workerID);
    if (!worker) return;
    const std::string& name = worker->GetWorkerCfg().WorkerName;
    if (!IsEnergyEnough()) {
        return UITools::ShowTipsText(Format("{0}体力不足{1}，请等待体力恢复", name, Constants().EnergyLowLimit));
    }
    switch (worker->GetSendType()) {
        case SendType::Gather: return UITools::ShowTipsText(Format("{0}已经被派遣去赶山了", name));
        case SendType::Booth:
            return UITools::ShowDialog(Format("{0}正在售卖山货，是否将其派去赶山?", name),
                                       Bind(this, &UIAutoGatherWorkerCell::OpenAutoGatherSelect));
        case SendType::None: return OpenAutoGatherSelect();
    }
}

void UIAutoGatherWorkerCell::OpenAutoGatherSelect() {
    // The ids are copied into the new window's data before the list that holds this cell is
    // closed.
    UITools::OpenWindow<UIAutoGatherSelect>(AutoGatherWorkerData{.QueueId = queueId, .WorkId = workerID});
    UITools::CloseWindow<UIAutoGatherWorkerList>();
}

void UIAutoGatherWorkerCell::OpenWorkerInfo() {
    UIWorkerDetail::Open(workerID);
}

// The chapter picker.

void UIAutoGatherSelect::OnCreate() {
    OnClick("BtnClose", &UIAutoGatherSelect::Close);
    m_scroll = Find<RecyclingList>("Scroll");
    m_scroll->SetSource(this);
    m_template = Find<UIAutoGatherSelectCell>("ItemTemplate");
    m_template->GetNode().SetActive(false);
}

void UIAutoGatherSelect::OnRefresh() {
    // The pointer form of any_cast gives null instead of throwing when the user data is of another
    // type; m_data is then empty and OnClickStart does nothing.
    const AutoGatherWorkerData* data = std::any_cast<AutoGatherWorkerData>(&UserData());
    m_data = data ? std::optional(*data) : std::nullopt;
    chapterData.clear();
    for (const CfgChapterTable& chapter : CfgChapter::Rows()) chapterData.push_back(chapter.Id);
    m_scroll->Reload();
}

Ref<Node> UIAutoGatherSelect::GetCellView(RecyclingList& list, int index) {
    const Ref<UIAutoGatherSelectCell> cell = list.TakeCell(m_template);
    cell->GetNode().SetName(Format("Cell {0}", index));
    cell->SetData(chapterData.at(index), Bind(this, &UIAutoGatherSelect::OnClickStart));
    return cell->GetNode();
}

// Removes the worker from its old post first, which matters for one coming from a booth, then
// sends it to the chapter's gathering block, numbered as the base plus the chapter id, and only
// then starts the run in the slot.
void UIAutoGatherSelect::OnClickStart(int chapterId) {
    if (!m_data) return;
    const Ref<WorkerManager> workers = WorkerManager::Instance();
    workers->RemoveWorkerFromWorkId(m_data->WorkId);
    workers->SendWorkerToBlock(WorkerBlock::kGatherBase + chapterId, m_data->WorkId, false);
    AutoGatherManager::Instance()->StartAutoGather(chapterId, m_data->QueueId, m_data->WorkId);
}

// Chapters before the current one count as done; the current one does only once
// NeedUnlockNextChapter is set. At ChapterId 3, chapters 1 and 2 pass, 3 depends on the flag and 4
// fails.
bool UIAutoGatherSelectCell::IsCompleted(int chapterId) {
    const Ref<DataLevel> level = GetData<DataLevel>();
    return chapterId < level->ChapterId || (chapterId == level->ChapterId && level->NeedUnlockNextChapter);
}

void UIAutoGatherSelectCell::Describe(Fields& fields) {
    fields("imgChapterBG", imgChapterBG);
    fields("btnGo", btnGo);
    fields("tfUnlock", tfUnlock);
    fields("tfProcessing", tfProcessing);
    fields("txtChapterName", txtChapterName);
}

void UIAutoGatherSelectCell::OnAwake() {
    Require<Button>(*btnGo)->clicked.Add(Bind(this, &UIAutoGatherSelectCell::OnButtonGoClick));
}

void UIAutoGatherSelectCell::SetData(int id, Callback<int> onClickStart) {
    chapterId = id;
    m_onClickStart = std::move(onClickStart);
    const CfgChapterTable& chapter = CfgChapter::Get(id);
    txtChapterName->SetText(chapter.Title);
    ShowLateSprite(*imgChapterBG, "UITexture/IconChapterBg/", chapter.ChapterRes);
    // Reset first, since a reused cell may carry the mark of another chapter. Null entries in the
    // task list are skipped.
    isProssing = false;
    for (const auto& task : GetData<DataAutoGather>()->GetAutoGatherTasks()) {
        if (task && task->ChapterId == id) isProssing = true;
    }
    const bool completed = IsCompleted(id);
    // Exactly one of the three shows: the go button for a completed chapter without a run, the
    // lock for an uncompleted one, the mark for a completed one with a run.
    btnGo->SetActive(completed && !isProssing);
    tfUnlock->SetActive(!completed);
    tfProcessing->SetActive(completed && isProssing);
}

void UIAutoGatherSelectCell::OnButtonGoClick() {
    // The choice is handed over before the window that holds this cell is closed.
    if (m_onClickStart) m_onClickStart(chapterId);
    UITools::CloseWindow<UIAutoGatherSelect>();
}

}  // namespace tide

/*
 * Lets the player choose an owned worker for a block or post. OnRefresh takes the block id from
 * the window's user data, builds the ids with WorkersFor and reloads the scroll list, which has
 * GetCellView fill a cell for an index. A cell keeps the worker's id and a callback; its send
 * button turns a busy worker away and otherwise calls back to OnSendWorker, which posts the worker
 * to blockID and closes the window. While the worker guide runs, a cell also offers its area to
 * the guide, whose click ends in the same send.
 */
#include "workers/send/ui_send_worker_list.h"

#include <algorithm>

#include "data/config/worker_tables.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/ui_sprite.h"
#include "workers/data_worker.h"
#include "workers/detail/ui_worker_detail.h"
#include "workers/send/peddler_values.h"
#include "workers/worker.h"
#include "workers/worker_face.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

constexpr float kGuideSendDelay = 0.1f;

/// The kind that a block takes; none for a block that is neither a market block nor a post.
std::optional<WorkerType> KindFor(int blockID) {
    // A post's id has to be zero or negative to reach the switch, because a positive id is taken
    // as a market block.
    if (blockID > 0) return WorkerType::Peddler;
    switch (blockID) {
        case WorkerBlock::kSecurityGuard: return WorkerType::SecurityGuard;
        case WorkerBlock::kCleaner: return WorkerType::Cleaner;
        case WorkerBlock::kCurator: return WorkerType::ExhibitionHallCurator;
        default: return std::nullopt;
    }
}

/// Whether `a` goes before `b`.
bool Before(const Worker& a, const Worker& b) {
    // An idle worker goes before a busy one whatever their ranks; RanksAbove decides only between
    // two in the same state.
    if (a.IsBusy() != b.IsBusy()) return !a.IsBusy();
    return RanksAbove(a, b);
}

}  // namespace

TIDE_COMPONENT(UISendWorkerCell);
TIDE_WINDOW(UISendWorkerList);

std::vector<int> UISendWorkerList::WorkersFor(int blockID) {
    const std::optional<WorkerType> kind = KindFor(blockID);
    // Without a kind the filter lets every worker through, so an unlisted block offers all kinds
    // and not an empty list.
    return GetData<DataWorker>()->GetSortedWorkerIds(
        [kind](const Worker& worker) { return !kind || worker.GetWorkerType() == *kind; }, &Before);
}

void UISendWorkerList::OnCreate() {
    OnClick("BtnClose", &UISendWorkerList::Close);
    m_scroll = Find<RecyclingList>("Scroll");
    m_scroll->SetSource(this);
    m_template = Find<UISendWorkerCell>("WorkerItemPrefab");
    m_template->GetNode().SetActive(false);
    m_empty = Find("TxtEmpty");
}

void UISendWorkerList::OnRefresh() {
    blockID = UserData<int>();
    // The order is fixed here until the next refresh, so a worker that turns busy meanwhile keeps
    // its place; OnBtnSend checks again for that reason.
    workerItemData = WorkersFor(blockID);
    m_empty->SetActive(workerItemData.empty());
    m_scroll->Reload();
}

Ref<Node> UISendWorkerList::GetCellView(RecyclingList& list, int index) {
    const Ref<UISendWorkerCell> cell = list.TakeCell(m_template);
    cell->GetNode().SetName(Format("CellSendWorker {0}", index));
    cell->SetData(workerItemData.at(index), Bind(this, &UISendWorkerList::OnSendWorker));
    return cell->GetNode();
}

void UISendWorkerList::OnSendWorker(int workerID) {
    WorkerManager::Instance()->SendWorkerToBlock(blockID, workerID, true);
    // Copied before Close so that the report below reads nothing from a closed window.
    const int block = blockID;
    Close();
    MarlowSdkUtilsReporterCommon::marlow_game_stallgoods(block, 3, workerID, 0);
}

void UISendWorkerCell::Describe(Fields& fields) {
    fields("txtSell", txtSell);
    fields("txtSellEffect", txtSellEffect);
    fields("txtEQ", txtEQ);
    fields("txtEQEffect", txtEQEffect);
    fields("txtSkillEffect", txtSkillEffect);
    fields("txtStatus", txtStatus);
    fields("txtName", txtName);
    fields("txtLevel", txtLevel);
    fields("tfSell", tfSell);
    fields("tfEQ", tfEQ);
    fields("iconWorker", iconWorker);
    fields("spriteQuality", spriteQuality);
    fields("spriteBG", spriteBG);
    fields("btnSend", btnSend);
    fields("btnInfo", btnInfo);
    fields("selectWorkerGuideArea", m_selectWorkerGuideArea);
}

void UISendWorkerCell::OnAwake() {
    Require<Button>(*btnSend)->clicked.Add(Bind(this, &UISendWorkerCell::OnBtnSend));
    Require<Button>(*btnInfo)->clicked.Add(Bind(this, &UISendWorkerCell::OnBtnInfo));
}

void UISendWorkerCell::SetData(int id, Callback<int> onSendWorker) {
    workerID = id;
    onBtnSend = std::move(onSendWorker);
    // The id must be that of an owned worker, since the result is used at once.
    const Ref<Worker> worker = GetData<DataWorker>()->GetWorker(workerID);
    const SendType status = worker->GetSendType();
    txtStatus->SetText(UITools::GetLanguage(status == SendType::Gather  ? "workerStatus03"
                                            : status == SendType::Booth ? "workerStatus02"
                                                                        : "workerStatus01"));
    spriteBG->SetSpriteName(worker->IsBusy() ? "bg_levelmap02_Image" : "bg_autoselect_Image");
    ShowWorkerFace(*worker, *iconWorker, *spriteQuality, *txtName, *txtLevel, *txtSkillEffect);
    const bool peddler = worker->GetWorkerType() == WorkerType::Peddler;
    // Cells are recycled, so both nodes are switched for every worker, while the values are
    // written for a peddler alone.
    tfSell->SetActive(peddler);
    tfEQ->SetActive(peddler);
    if (peddler) ShowPeddlerValues(*worker, *txtSell, *txtEQ, *txtSellEffect, *txtEQEffect);
    CheckSelectWorkerGuide();
}

void UISendWorkerCell::CheckSelectWorkerGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (!guides->IsDoingMyGuide(NewbieGuideType::ManagerWorker)) return;
    guides->Add2DNewbieGuide(NewbieGuideType::ManagerWorker,
                             {.target = m_selectWorkerGuideArea,
                              .clickAction = Bind(this, [this] { tide::StartRoutine(*this, SendAfterGuide()); })});
}

// The message goes out before the send, which closes the window this cell belongs to. Going
// through OnBtnSend keeps the busy check for the guide too.
Routine UISendWorkerCell::SendAfterGuide() {
    co_await Seconds(kGuideSendDelay);
    SendMessage(PlayerEvent::CheckSuccessPlaceWorkerGuide{});
    OnBtnSend();
}

void UISendWorkerCell::OnBtnSend() {
    if (!onBtnSend) return;
    const Ref<Worker> worker = GetData<DataWorker>()->GetWorker(workerID);
    // A busy worker only brings up a tip: the callback is not run, so the window stays open for
    // another choice.
    if (worker && worker->IsBusy()) return UITools::ShowTipsText("该员工已经在忙了，拒绝996!");
    onBtnSend(workerID);
}

void UISendWorkerCell::OnBtnInfo() {
    UIWorkerDetail::Open(workerID);
}

}  // namespace tide

/*
 * Shows the worker table as a roster of three cells to a row, split into two tabs, and recruits a
 * worker or opens its detail on a click. SelectTab stores the tab and calls Rebuild, which sorts
 * the rows with Compare, fills m_items and reloads the scroll list; the list then asks back
 * through GetNumberOfCells and GetCellView, and each cell draws itself from the player's data.
 * Three worker events run Rebuild and UpdateRedPoints again. Cells keep a worker id and an index
 * into m_items, so the list has to be reloaded whenever m_items changes.
 */
#include "workers/list/ui_worker_list.h"

#include <algorithm>
#include <any>

#include "data/config/constant_table.h"
#include "data/config/object_tables.h"
#include "data/config/worker_tables.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "framework/util/game_log.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_sequence.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"
#include "workers/data_worker.h"
#include "workers/detail/ui_worker_detail.h"
#include "workers/hire/ui_hire_result.h"
#include "workers/worker.h"

namespace tide {
namespace {

constexpr std::string_view kWorkerFolder = "UITexture/IconWorker/";
constexpr int kRosterGuideStep = 12101;
constexpr Color kNotOwnedTint{0, 0, 0, 0.6666667f};

// An owned worker is never ready, however many fragments are held. SetData and OnWorkerClick
// compare the same numbers, and the three have to stay alike for order, hire button and click to
// agree.
bool IsReady(const CfgWorkerTable& worker) {
    return !GetData<DataWorker>()->GetWorker(worker.Id) &&
           GetData<DataPlayer>()->GetItem(worker.RecruitNeed) >= worker.RecruitNeedNum;
}

/// Negative puts `a` first.
int Compare(const CfgWorkerTable& a, const CfgWorkerTable& b) {
    const Ref<DataWorker> data = GetData<DataWorker>();
    const Ref<Worker> ownedA = data->GetWorker(a.Id);
    const Ref<Worker> ownedB = data->GetWorker(b.Id);
    // Higher rarity goes first, then higher level: with a at rarity 2 and b at 3 the result is 3 -
    // 2 = 1, which puts b first.
    if (ownedA && ownedB) {
        if (a.Rarity != b.Rarity) return b.Rarity - a.Rarity;
        return ownedB->Level - ownedA->Level;
    }
    if (ownedA) return IsReady(b) ? 1 : -1;
    if (ownedB) return IsReady(a) ? -1 : 1;
    const bool readyA = IsReady(a);
    const bool readyB = IsReady(b);
    if (readyA != readyB) return readyA ? -1 : 1;
    if (a.Rarity != b.Rarity) return b.Rarity - a.Rarity;
    // Two ready workers of one rarity tie, and the stable sort leaves them in table order; the
    // others fall back to the lower id.
    return readyA ? 0 : a.Id - b.Id;
}

/// The worker of the guide's scripted draw.
int GuideWorkerId() {
    return CfgItem::Get(CfgLottery::Get(Constants().FirstLotId).ItemType).SubType;
}

}  // namespace

TIDE_COMPONENT(UIWorkerItemCell);
TIDE_COMPONENT(UIWorkerRowView);
TIDE_WINDOW(UIWorkerList);

bool UIWorkerList::CanLevelUpWithItems(const Worker& worker) {
    // A need of -1 means that no levelling is offered and has to be ruled out by itself, since a
    // total of zero would already be at least -1.
    const int need = worker.GetLevelUpNeedExp();
    return worker.GetWorkerType() == WorkerType::Peddler && need != -1 &&
           GetData<DataPlayer>()->GetTotalItemExp() >= need;
}

std::vector<int> UIWorkerList::SortedWorkers(bool peddlers) {
    std::vector<const CfgWorkerTable*> rows;
    for (const CfgWorkerTable& row : CfgWorker::Rows()) {
        // Comparing the two booleans serves both tabs: true keeps the peddlers, false the other
        // kinds.
        if ((row.WorkerType == static_cast<int>(WorkerType::Peddler)) == peddlers) rows.push_back(&row);
    }
    std::ranges::stable_sort(rows,
                             [](const CfgWorkerTable* a, const CfgWorkerTable* b) { return Compare(*a, *b) < 0; });
    std::vector<int> ids;
    ids.reserve(rows.size());
    for (const CfgWorkerTable* row : rows) ids.push_back(row->Id);
    return ids;
}

void UIWorkerList::OnCreate() {
    m_scroll = Find<RecyclingList>("Scroll");
    m_scroll->SetSource(this);
    m_rowTemplate = Find<UIWorkerRowView>("ItemRowView");
    m_rowTemplate->GetNode().SetActive(false);
    m_btnPeddler = Find<UISprite>("BtnPeddler");
    m_btnLogistics = Find<UISprite>("BtnLogistics");
    m_tfPeddlerLevelUp = Find("TfPeddlerLevelUp");
    m_tfLogisticsLevelUp = Find("TfLogisticsLevelUp");
    OnClick("BtnClose", &UIWorkerList::ClickClose);
    OnClick("BtnPeddler", Bind(this, [this] { SelectTab(true); }));
    OnClick("BtnLogistics", Bind(this, [this] { SelectTab(false); }));
    // Each of the three events can change a worker's place in the order or its mark. Rebuild reads
    // m_peddlers, so the open tab stays open.
    const auto onChange = [this] {
        Rebuild();
        UpdateRedPoints();
    };
    EventGrouper.AddListener<DataWorker::WorkerExpChangeEvent>(Bind(this, onChange));
    EventGrouper.AddListener<DataWorker::WorkerObtainEvent>(Bind(this, onChange));
    EventGrouper.AddListener<DataWorker::WorkerSkillLevelChangeEvent>(Bind(this, onChange));
}

void UIWorkerList::OnRefresh() {
    UITools::CloseWindow("UIWareHouse");
    UITools::CloseWindow("UISelectChapter");
    // A refresh returns to the peddlers' tab. SelectTab only refills the list, so the marks on the
    // tabs need their own call.
    SelectTab(true);
    UpdateRedPoints();
}

void UIWorkerList::SelectTab(bool peddlers) {
    m_peddlers = peddlers;
    m_btnPeddler->SetSpriteName(peddlers ? "btn_purplehalf_up_Image" : "btn_purplehalf_down_Image");
    m_btnLogistics->SetSpriteName(peddlers ? "btn_purplehalf_down_Image" : "btn_purplehalf_up_Image");
    Rebuild();
}

void UIWorkerList::Rebuild() {
    m_items.clear();
    for (const int id : SortedWorkers(m_peddlers)) m_items.push_back({.WorkerId = id});
    m_scroll->Reload();
}

// Both tabs are examined whichever is open, so a mark can point to the hidden one. Experience
// items count for peddlers alone, which leaves skills as the only reason on the other tab.
void UIWorkerList::UpdateRedPoints() {
    bool peddler = false;
    bool logistics = false;
    for (const Ref<Worker>& worker : GetData<DataWorker>()->GetObtainedWokers()) {
        if (worker->GetWorkerType() == WorkerType::Peddler) {
            peddler = peddler || CanLevelUpWithItems(*worker) || worker->CanSkillLevelUp();
        } else {
            logistics = logistics || worker->CanSkillLevelUp();
        }
    }
    m_tfPeddlerLevelUp->SetActive(peddler);
    m_tfLogisticsLevelUp->SetActive(logistics);
}

int UIWorkerList::GetNumberOfCells() {
    // Rounds up, so a part-filled row still counts: 7 workers give (7 + 2) / 3 = 3 rows, 6 give 2
    // and none gives 0.
    return (static_cast<int>(m_items.size()) + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

Ref<Node> UIWorkerList::GetCellView(RecyclingList& list, int index) {
    const Ref<UIWorkerRowView> row = list.TakeCell(m_rowTemplate);
    row->GetNode().SetName(Format("Cell {0} to {1}", 3 * index, 3 * index + 2));
    // With 7 workers, row 2 covers positions 6, 7 and 8; the last two lie past the end and get
    // null, which hides their cells. The literal 3 here, numberOfCellsPerRow and the size of
    // itemCell have to change together.
    for (int k = 0; k < numberOfCellsPerRow; ++k) {
        const int at = 3 * index + k;
        row->itemCell[k]->SetData(*this, at, at < std::ssize(m_items) ? &m_items[at] : nullptr);
    }
    return row->GetNode();
}

void UIWorkerList::ClickClose() {
    Close();
    // The callback holds nothing of the window, so it does not matter that Close has already run;
    // the outcome travels on as a message.
    SDKManager::Instance()->PlayBannerAd([](bool shown) {
        GameLog::Log(shown ? "<color=#689F24>展示Banner，移动底边UI</color>"
                           : "<color=#689F24>Banner展示有误，不移动UI</color>");
        SendMessage(RefreshUIEvent::RefreshBottomBtns{.isShowBanner = shown});
    });
}

void UIWorkerRowView::Describe(Fields& fields) {
    fields("cell1", itemCell[0]);
    fields("cell2", itemCell[1]);
    fields("cell3", itemCell[2]);
}

void UIWorkerItemCell::Describe(Fields& fields) {
    fields("container", m_container);
    fields("imgRare", m_imgRare);
    fields("txtName", m_txtName);
    fields("imgStatus", m_imgStatus);
    fields("tfStatus", m_tfStatus);
    fields("tfCanLevelUp", m_tfCanLevelUp);
    fields("imgIcon", m_imgIcon);
    fields("btnHire", m_btnHire);
    fields("btnClick", m_btnClick);
    fields("tfprocess", m_tfprocess);
    fields("imgFragment", m_imgFragment);
    fields("txtFragment", m_txtFragment);
    fields("txtLevel", m_txtLevel);
    fields("guideArea", m_managerWorkerGuideArea);
}

void UIWorkerItemCell::OnAwake() {
    // Both buttons share one handler, which decides by the worker's state and not by the button
    // pressed.
    Require<Button>(*m_btnHire)->clicked.Add(Bind(this, &UIWorkerItemCell::OnWorkerClick));
    Require<Button>(*m_btnClick)->clicked.Add(Bind(this, &UIWorkerItemCell::OnWorkerClick));
}

void UIWorkerItemCell::SetData(UIWorkerList& list, int index, const ItemData* item) {
    // Cells are recycled among workers, so both branches below switch the same nodes on or off and
    // set the icon's tint; whatever only one branch set would linger from the previous worker.
    m_list = &list;
    m_index = index;
    m_container->SetActive(item != nullptr);
    if (!item) return;
    m_workerId = item->WorkerId;
    const CfgWorkerTable& row = CfgWorker::Get(m_workerId);
    m_txtName->SetText(row.WorkerName);
    ShowLateSprite(*m_imgIcon, kWorkerFolder, row.Icon);
    m_imgRare->SetSpriteName(UITools::GetQualitySprite(row.Rarity));

    if (const Ref<Worker> worker = GetData<DataWorker>()->GetWorker(m_workerId)) {
        m_tfCanLevelUp->SetActive(UIWorkerList::CanLevelUpWithItems(*worker) || worker->CanSkillLevelUp());
        m_tfprocess->SetActive(false);
        m_btnHire->SetActive(false);
        m_tfStatus->SetActive(true);
        m_imgStatus->SetSpriteName(worker->IsBusy() ? "icon_working_Image" : "icon_resting_Image");
        m_txtLevel->GetNode().SetActive(true);
        m_txtLevel->SetText(Format("Lv.{0}", worker->Level));
        m_imgIcon->SetColor(kWhite);
    } else {
        const int owned = GetData<DataPlayer>()->GetItem(row.RecruitNeed);
        m_tfprocess->SetActive(true);
        // The cast keeps the fraction, 3 of 10 being 0.3 instead of 0, and a need of zero gives an
        // empty bar instead of a division by zero.
        m_imgFragment->SetFill(row.RecruitNeedNum > 0 ? static_cast<float>(owned) / row.RecruitNeedNum : 0);
        m_txtFragment->SetText(Format("{0}/{1}", owned, row.RecruitNeedNum));
        m_tfCanLevelUp->SetActive(false);
        m_tfStatus->SetActive(false);
        m_txtLevel->GetNode().SetActive(false);
        m_btnHire->SetActive(owned >= row.RecruitNeedNum);
        m_imgIcon->SetColor(kNotOwnedTint);
    }
    AddGuideStep();
}

void UIWorkerItemCell::AddGuideStep() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    const Ref<NewbieGuideSequence> sequence = NewbieGuideSequence::Instance();
    // The sequence may be absent, so it is tested before its step is read.
    if (m_workerId != GuideWorkerId() || !guides->IsDoingMyGuide(NewbieGuideType::ManagerWorker) || !sequence ||
        sequence->StepId() != kRosterGuideStep) {
        return;
    }
    guides->Add2DNewbieGuide(
        NewbieGuideType::ManagerWorker,
        {.target = m_managerWorkerGuideArea, .clickAction = Bind(this, &UIWorkerItemCell::OnWorkerClick)});
}

void UIWorkerItemCell::OnWorkerClick() {
    const CfgWorkerTable& row = CfgWorker::Get(m_workerId);
    const bool owned = bool(GetData<DataWorker>()->GetWorker(m_workerId));
    if (!owned && GetData<DataPlayer>()->GetItem(row.RecruitNeed) >= row.RecruitNeedNum) {
        // Recruiting spends no fragments.
        GetData<DataWorker>()->ObtainWork(m_workerId);
        UIWorkerAward::Open(m_workerId, true);
        return;
    }
    // The detail receives the open tab's ids in roster order, and m_index is this worker's
    // position among them. Without a list the ids stay empty.
    std::vector<int> ids;
    if (m_list) {
        for (const UIWorkerList::UIWorkerItemData& item : m_list->Items()) ids.push_back(item.WorkerId);
    }
    UIWorkerDetail::Open(m_workerId, std::move(ids), m_index);
}

}  // namespace tide

/*
 * Lists the warehouse goods that fit a stall and moves the tapped group from the warehouse onto
 * it. A refresh builds one shared item per goods group, and the recycling list then asks the
 * window for rows and binds three cells of each to those items. A cell listens to its item for
 * selection changes, so it must let go of the old item whenever it is bound again. The tap is
 * handled in the cell, which spends the goods, stocks the stall, closes the window and clears the
 * booth selection. The bonus ratios are worked out once per refresh and reused when the player
 * opens their breakdown.
 */
#include "market/onshelf/ui_onshelf.h"

#include <algorithm>

#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "data/config/worker_tables.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "hall/booth/ui_exhibition_booth.h"
#include "hall/data_exhibition_hall.h"
#include "hall/museum/exhibition_manager.h"
#include "hall/ui_exhibition_hall.h"
#include "hub/home/ui_home.h"
#include "level/chapters/ui_select_chapter.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_type.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"
#include "workers/gather/ui_auto_gather.h"
#include "workers/worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

constexpr std::string_view kIconFolder = "UITexture/IconSeafood/";
constexpr std::string_view kWorkerFolder = "UITexture/IconWorker/";
/// Goods of no kind: only the bonuses that count for every kind.
constexpr int kAnyGoods = -1;

std::string Percent(float ratio) {
    return Format("+{0:P1}", ratio);
}

// The room depends only on the stall's level, not on what lies there; `AcceptedCount` subtracts
// that.
int Capacity(int stallId) {
    return CfgStalllevel::Get(GetData<DataExhibitionHall>()->GetStallLevel(stallId)).GoodsNum;
}

/// Larger goods first, then by object id.
void SortByQuality(std::vector<std::pair<int, int>>& groups) {
    const auto object = [](int group) -> const CfgObjectTable& {
        return CfgObject::Get(GetData<DataRuntime>()->GetFirstObjectId(group));
    };
    // Each pair is a goods group and its count, and the group is judged by its first object. Sizes
    // 3, 1, 3 with ids 12, 5, 10 come out as ids 10, 12, 5.
    std::ranges::stable_sort(groups, [&](const std::pair<int, int>& a, const std::pair<int, int>& b) {
        const CfgObjectTable& first = object(a.first);
        const CfgObjectTable& second = object(b.first);
        if (first.Size != second.Size) return first.Size > second.Size;
        return first.Id < second.Id;
    });
}

}  // namespace

TIDE_COMPONENT(UIOnshelfItemCell);
TIDE_COMPONENT(UIOnshellRowView);
TIDE_WINDOW(UIOnshelf);

void UIOnshelfItemData::SetSelected(bool selected) {
    // The flag is already updated when the signal goes out, and setting the same value again stays
    // silent.
    if (std::exchange(m_selected, selected) != selected) selectedChanged(selected);
}

// The cell.

void UIOnshelfItemCell::Describe(Fields& fields) {
    fields("container", m_container);
    fields("txtName", m_txtName);
    fields("txtNum", m_txtNum);
    fields("txtPrice", m_txtPrice);
    fields("imgRare", m_imgRare);
    fields("imgOnshelf", m_imgOnshelf);
    fields("btnOnshelf", m_btnOnshelf);
    fields("btnSelect", m_btnSelect);
    fields("tfSelect", m_tfSelect);
    fields("guideArea", m_exhibitGoodsGuideArea);
    fields("recommendIcon", m_recommendIcon);
}

void UIOnshelfItemCell::SetData(int dataIndex, std::shared_ptr<UIOnshelfItemData> data, Ref<UIOnshelf> window,
                                int stallId) {
    // Cells are reused while scrolling. Without this removal, the item shown before would still
    // switch this cell's selection marks.
    if (m_data) m_data->selectedChanged.Remove(Bind(this, &UIOnshelfItemCell::SelectedChanged));
    m_dataIndex = dataIndex;
    m_data = std::move(data);
    m_window = std::move(window);
    m_stallId = stallId;
    // Null data marks an unused place in the last row; the cell stays in the row but shows
    // nothing.
    m_container->SetActive(m_data != nullptr);
    m_recommendIcon->SetActive(m_data && m_data->isGoodAtItem);
    if (m_data) {
        const CfgObjectTable& object = CfgObject::Get(m_data->ObjectId);
        m_txtName->SetText(object.Name);
        m_txtNum->SetText(Format("x{0}", m_data->ObjectNums));
        m_txtPrice->SetText(ToText(object.Price));
        ShowLateSprite(*m_imgOnshelf, kIconFolder, object.Icon);
        m_imgRare->SetSpriteName(UITools::GetQualitySprite(object.Size));
        m_data->selectedChanged.Add(Bind(this, &UIOnshelfItemCell::SelectedChanged));
    }
    // The signal carries only later changes, so the item's present state is applied by hand.
    SelectedChanged(m_data && m_data->Selected());

    // Handlers are cleared on each binding, or a reused cell would stock the stall several times
    // on one tap.
    m_btnSelect->clicked.Clear();
    m_btnOnshelf->clicked.Clear();
    m_btnSelect->clicked.Add(Bind(this, &UIOnshelfItemCell::OnshelfClick));
    CheckAddExhibitGoodsGUide();
}

void UIOnshelfItemCell::SelectedChanged(bool selected) {
    m_btnOnshelf->GetNode().SetActive(selected);
    m_tfSelect->SetActive(selected);
}

void UIOnshelfItemCell::OnSelected() {
    if (m_window && m_data) m_window->CellViewSelected(*this);
}

void UIOnshelfItemCell::CheckAddExhibitGoodsGUide() {
    if (!m_data || !m_window) return;
    // The cell is matched by its place in the data, not by its view, because the same view may
    // serve other items after scrolling.
    if (m_dataIndex != UIOnshelf::GuideCellIndex(static_cast<int>(m_window->Items().size()))) return;
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (guides->IsDoingMyGuide(NewbieGuideType::ExhibitGoods)) {
        guides->Add2DNewbieGuide(
            NewbieGuideType::ExhibitGoods,
            {.target = m_exhibitGoodsGuideArea, .clickAction = Bind(this, &UIOnshelfItemCell::OnshelfClick)});
    } else if (guides->IsDoingMyGuide(NewbieGuideType::ExhibitGoodsAgain)) {
        // The tap in this guide does not stock at once: the goods move only after the guide counts
        // as done.
        guides->Add2DNewbieGuide(NewbieGuideType::ExhibitGoodsAgain,
                                 {.target = m_exhibitGoodsGuideArea,
                                  .clickAction = Bind(this, [this] { StartRoutine(WaitToStartFreeGameTipsGuide()); })});
    }
}

// Stocking comes last because `OnshelfClick` closes the window that holds this cell. The home
// screen is asked for its next guide first, if it is open.
Routine UIOnshelfItemCell::WaitToStartFreeGameTipsGuide() {
    co_await Until([] { return NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::ExhibitGoodsAgain); });
    if (const Ref<UIHome> home = UITools::GetWindow<UIHome>()) home->CheckStartFreeGameTipsGuide();
    OnshelfClick();
}

void UIOnshelfItemCell::OnshelfClick() {
    if (!m_data) return;
    // The count is worked out at the moment of the tap, and the same number leaves the warehouse
    // and enters the stall. When the stall takes none, nothing moves, but the window still closes
    // and the booth is deselected.
    const int count = UIOnshelf::AcceptedCount(m_stallId, m_data->ObjectId, m_data->ObjectNums);
    if (count > 0) {
        // The warehouse counts by group while the stall stores an object id, hence the lookup of
        // the group.
        GetData<DataFishMarket>()->ReqCostObjectGroup(CfgObject::Get(m_data->ObjectId).Group, count, "物品上架");
        GetData<DataExhibitionHall>()->AddStallItem(m_stallId, m_data->ObjectId, count);
    }
    UITools::CloseWindow<UIOnshelf>();
    if (const Ref<UIExhibitionBooth> booth = UIExhibitionHall::SelectedBooth()) {
        booth->SetSelect(false);
        UIExhibitionHall::SetSelectedBooth(nullptr);
    }
}

void UIOnshelfItemCell::OnDestroy() {
    // The window shares ownership of the item, so the item can outlive the cell and must not keep
    // a handler to it.
    if (m_data) m_data->selectedChanged.Remove(Bind(this, &UIOnshelfItemCell::SelectedChanged));
}

void UIOnshellRowView::Describe(Fields& fields) {
    fields("itemCell", m_itemCell);
}

// The window.

int UIOnshelf::AcceptedCount(int stallId, int objectId, int stored) {
    const int capacity = Capacity(stallId);
    int held = 0;
    if (const std::optional<StallItemInfo> goods = GetData<DataExhibitionHall>()->GetStallItems(stallId)) {
        // Other goods block the stall only while some are left; an entry whose count has dropped
        // to zero does not.
        if (goods->ItemId != objectId && goods->ItemNum > 0) return 0;
        held = goods->ItemNum;
    }
    // With room for 20, 15 held and 8 stored, the stall takes min(8, 5) = 5. If it holds more than
    // its capacity, the difference is negative and the clamp makes it 0.
    return std::clamp(std::min(stored, capacity - held), 0, stored);
}

int UIOnshelf::GuideCellIndex(int cellCount) {
    // Five items give index 1 and one item gives 0. With no items the result is -1, which matches
    // no bound cell, so no guide is attached.
    return std::min(cellCount, 2) - 1;
}

void UIOnshelf::OnCreate() {
    m_scroller = Find<RecyclingList>("Scroll");
    m_scroller->SetSource(this);
    m_cellViewTemplate = Find<UIOnshellRowView>("ItemRowView");
    m_cellViewTemplate->GetNode().SetActive(false);
    m_empty = Find("Empty");
    m_txtCapcity = Find<Text>("TxtCapcity");
    m_txtLevel = Find<Text>("TxtLevel");
    m_txtCoinAdd = Find<Text>("TxtCoinAdd");
    m_txtExpAdd = Find<Text>("TxtExpAdd");
    m_workerIcon = Find<Image>("WorkerIcon");
    m_detail = Find("Detail");
    m_txtStallAdd = Find<Text>("TxtStallAdd");
    m_txtWorkerAdd = Find<Text>("TxtWorkerAdd");
    m_txtExhibitionAdd = Find<Text>("TxtExhibitionAdd");
    m_workerRoot = Find("WorkerRoot");
    OnClick("BtnClose", &UIOnshelf::Close);
    OnClick("BtnPick", &UIOnshelf::ClickPick);
    OnClick("BtnHire", &UIOnshelf::ClickHire);
    OnClick("BtnCoinAdd", &UIOnshelf::RefreshDetailGoldInfo);
    OnClick("BtnExpAdd", &UIOnshelf::RefreshDetailExpInfo);
    OnClick("Detail", Bind(this, [this] { m_detail->SetActive(false); }));
    // Each refresh step reads the stall id, so it is taken here, before the first of them can use
    // it.
    m_stallId = UserData<int>();
    m_dataFish = GetData<DataFishMarket>();
}

void UIOnshelf::OnRefresh() {
    // The list must be rebuilt before the guide check, which looks at whether it came out empty.
    RefreshShelfInfo();
    RefreshShelfList();
    RefreshAddtionInfo();
    CheckGuideWithoutGoods();
}

void UIOnshelf::RefreshShelfInfo() {
    const int level = GetData<DataExhibitionHall>()->GetStallLevel(m_stallId);
    m_txtLevel->SetText(UITools::GetLanguage("UIOnshelf_Level", level));
    m_txtCapcity->SetText(UITools::GetLanguage("UIOnshelf_Capacity", CfgStalllevel::Get(level).GoodsNum));
}

void UIOnshelf::RefreshShelfList() {
    const Ref<Worker> worker = WorkerManager::Instance()->GetWorkerByStallID(m_stallId);
    // -1 stands for no preference, so without a worker all goods land in the second list.
    const int goodAt = worker ? worker->GetGoodAtGoodsType() : -1;
    std::vector<std::pair<int, int>> favoured;
    std::vector<std::pair<int, int>> others;
    for (const auto& [group, count] : m_dataFish->GetStoreItems()) {
        const int objectId = GetData<DataRuntime>()->GetFirstObjectId(group);
        // The sort and the cells look rows up with `Get`, so groups without an object row are left
        // out here, along with those that have run out.
        if (count <= 0 || !CfgObject::TryFind(objectId)) continue;
        const bool isFavoured = goodAt != -1 && CfgObject::Get(objectId).GoodsType == goodAt;
        (isFavoured ? favoured : others).emplace_back(group, count);
    }
    // The two lists are sorted apart and then joined, so small favoured goods still come before
    // large ones of another kind.
    SortByQuality(favoured);
    SortByQuality(others);

    // New item objects replace the old ones, so a refresh also drops any selection. The list
    // reloads only after they are in place.
    m_onshelfItemData.clear();
    for (const auto* part : {&favoured, &others}) {
        for (const auto& [group, count] : *part) {
            m_onshelfItemData.push_back(std::make_shared<UIOnshelfItemData>(
                GetData<DataRuntime>()->GetFirstObjectId(group), count, part == &favoured));
        }
    }
    m_empty->SetActive(m_onshelfItemData.empty());
    m_scroller->GetNode().SetActive(!m_onshelfItemData.empty());
    m_scroller->Reload();
}

void UIOnshelf::RefreshAddtionInfo() {
    const int level = GetData<DataExhibitionHall>()->GetStallLevel(m_stallId);
    const Ref<Worker> worker = WorkerManager::Instance()->GetWorkerByStallID(m_stallId);
    // The parts are kept in members so that the breakdown adds up to the totals shown: 0.10 from
    // the stall, 0.05 from the worker and 0.02 from the exhibition make 0.17.
    m_stallGoldRatio = CfgStalllevel::Get(level).GoldBuff;
    m_workerGoldRatio = worker ? worker->GetAttributeCoinRatio() + worker->GetSkillSellCoinIncrease(kAnyGoods) : 0;
    m_exhibitionGoldRatio = ExhibitionManager::Instance()->GetAllMoneyBuff(kAnyGoods);
    // The stall adds no experience; the zero fills its line in the breakdown.
    m_stallExpRatio = 0;
    m_workerExpRatio = worker ? worker->GetAttributeExpRatio() + worker->GetSkillSellExpIncrease(kAnyGoods) : 0;
    m_exhibitionExpRatio = ExhibitionManager::Instance()->GetAllEXPBuff(kAnyGoods);
    m_txtCoinAdd->SetText(Percent(m_stallGoldRatio + m_workerGoldRatio + m_exhibitionGoldRatio));
    m_txtExpAdd->SetText(Percent(m_stallExpRatio + m_workerExpRatio + m_exhibitionExpRatio));

    m_workerRoot->SetActive(worker != nullptr);
    if (worker) ShowLateSprite(*m_workerIcon, kWorkerFolder, worker->GetWorkerCfg().WorkerPic);
    // The open breakdown may still show the earlier ratios, so it is hidden until the player asks
    // again.
    m_detail->SetActive(false);
}

// Coins and experience share the same three texts and panel, so the button tapped last decides
// what they show.
void UIOnshelf::RefreshDetailGoldInfo() {
    m_txtStallAdd->SetText(Percent(m_stallGoldRatio));
    m_txtWorkerAdd->SetText(Percent(m_workerGoldRatio));
    m_txtExhibitionAdd->SetText(Percent(m_exhibitionGoldRatio));
    m_detail->SetActive(true);
}

void UIOnshelf::RefreshDetailExpInfo() {
    m_txtStallAdd->SetText(Percent(m_stallExpRatio));
    m_txtWorkerAdd->SetText(Percent(m_workerExpRatio));
    m_txtExhibitionAdd->SetText(Percent(m_exhibitionExpRatio));
    m_detail->SetActive(true);
}

void UIOnshelf::CheckGuideWithoutGoods() {
    // The stocking guides point at a goods cell; with nothing in store they could never end.
    if (!m_onshelfItemData.empty()) return;
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    for (const NewbieGuideType type : {NewbieGuideType::ExhibitGoods, NewbieGuideType::ExhibitGoodsAgain}) {
        if (!guides->IsDoingMyGuide(type)) continue;
        guides->StopNowNewbieGuide();
        SendMessage(NewbieGuideEvent::Skipped{type});
    }
}

void UIOnshelf::CellViewSelected(const UIOnshelfItemCell& cell) {
    for (std::size_t i = 0; i < m_onshelfItemData.size(); ++i) {
        // Every item is visited so that the earlier choice is dropped, but only items whose state
        // changes send a signal.
        m_onshelfItemData[i]->SetSelected(static_cast<int>(i) == cell.DataIndex());
    }
}

int UIOnshelf::GetNumberOfCells() {
    // Rounds up to whole rows: 7 items give (7 + 2) / 3 = 3, and none give 2 / 3 = 0.
    return (static_cast<int>(m_onshelfItemData.size()) + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

Ref<Node> UIOnshelf::GetCellView(RecyclingList& list, int index) {
    const Ref<UIOnshellRowView> row = list.TakeCell(m_cellViewTemplate);
    const int first = index * numberOfCellsPerRow;
    row->GetNode().SetName(Format("Cell {0} to {1}", first, first + numberOfCellsPerRow - 1));
    for (int i = 0; i < numberOfCellsPerRow; ++i) {
        const int dataIndex = first + i;
        const bool has = dataIndex < static_cast<int>(m_onshelfItemData.size());
        // With 7 items, row 2 covers places 6 to 8: the first gets an item, the other two get null
        // and empty themselves. `at` throws if the row template has fewer than three cells.
        row->Cells().at(i)->SetData(dataIndex, has ? m_onshelfItemData[dataIndex] : nullptr, Ref<UIOnshelf>(*this),
                                    m_stallId);
    }
    return row->GetNode();
}

void UIOnshelf::ClickPick() {
    UITools::OpenWindow<UISelectChapter>();
    Close();
    SDKManager::Instance()->CloseBannerAd();
}

// The window closes in both cases; while the feature is locked, the player gets a tip instead of
// the hiring window.
void UIOnshelf::ClickHire() {
    if (UITools::GetUnlocked(UnlockType::AutoGather)) {
        UITools::OpenWindow<UIAutoGather>();
    } else {
        UITools::ShowTipsText(UITools::GetLockTips(UnlockType::AutoGather));
    }
    Close();
}

}  // namespace tide

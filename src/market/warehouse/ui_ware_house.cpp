/*
 * Turns the stored goods counts into rows of slots and feeds them to a recycling list. Choosing a
 * tab filters the store's groups, measures how many slots fit the list's width and lays the rows
 * out anew, after which the list is reloaded. The list gets its row count and its cells from the
 * rows held by the window. Those rows are a snapshot: a later change in the store does not show
 * until they are rebuilt.
 */
#include "market/warehouse/ui_ware_house.h"

#include <algorithm>

#include "data/config/object_tables.h"
#include "data/player_event.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "framework/util/game_log.h"
#include "platform/format.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"

namespace tide {
namespace {

constexpr std::string_view kIconFolder = "UITexture/IconSeafood/";
/// In the order of the kinds' values; the last is `AllItem`.
constexpr std::array<std::string_view, 6> kTabNames = {"BtnMushroom", "BtnFruit",  "BtnPotherb",
                                                       "BtnMedicine", "BtnAnimal", "BtnAll"};

// A group is shown through its first object, whose row gives name, size, price and kind. Null when
// the group has no positive object id or the table has no such row, so callers must check or
// filter first.
const CfgObjectTable* Representative(int groupId) {
    const int objectId = GetData<DataRuntime>()->GetFirstObjectId(groupId);
    return objectId > 0 ? CfgObject::TryFind(objectId) : nullptr;
}

}  // namespace

TIDE_COMPONENT(UIwareHouseClassifyCell);
TIDE_COMPONENT(UIWareHouseCell);
TIDE_WINDOW(UIWareHouse, .FullScreen = true);

void UIwareHouseClassifyCell::RefreshSelectState(bool selected) {
    m_selectBG->SetActive(selected);
    m_unSelectBG->SetActive(!selected);
}

void UIwareHouseClassifyCell::Describe(Fields& fields) {
    fields("unSelectBG", m_unSelectBG);
    fields("selectBG", m_selectBG);
}

std::string_view UIWareHouseCell::GetSizeBg(int size) {
    switch (size) {
        case 1: return "Booth_bg16";
        case 2: return "Booth_bg15";
        case 3: return "Booth_bg14";
        default: return "Booth_bg13";
    }
}

void UIWareHouseCell::SetData(const Row& row) {
    Node& root = GetNode();
    const int slots = static_cast<int>(row.ObjectIds.size());
    // Slots marked -1 count towards the width too, so a part-filled last row is as wide as the
    // others and its goods line up under theirs from the left.
    root.GetRect().SetWidth(static_cast<float>(slots) * UIWareHouse::kSlotPitch);
    for (int i = 0; i < UIWareHouse::kMostSlotsPerRow; ++i) {
        const Ref<Node> slot = FindIn(root, Format("Item{0}", i + 1));
        const int id = i < slots ? row.ObjectIds[i] : -1;
        // Every slot of the template is switched on or off here, because a reused cell may still
        // show a row with a different number of slots.
        slot->SetActive(id >= 0);
        if (id < 0) continue;
        // Offsets are centred on the row: three slots stand at -310, 0 and 310, four at -465,
        // -155, 155 and 465.
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(slots - 1) / 2;
        slot->GetRect().SetAnchoredPosition(Vec2(fromMiddle * UIWareHouse::kSlotPitch, 0));
        FindIn(*slot, "Fill")->SetActive(id > 0);
        FindIn(*slot, "Empty")->SetActive(id == 0);
        if (id == 0) continue;

        const CfgObjectTable& object = CfgObject::Get(id);
        if (row.ObjectNums[i] > 0) FindIn<Text>(*slot, "TextNum")->SetText(Format("x{0}", row.ObjectNums[i]));
        ShowLateSprite(*FindIn<Image>(*slot, "IconItem"), kIconFolder, object.GoodsRes);
        FindIn<UISprite>(*slot, "Flag")->SetSpriteName(GetSizeBg(object.Size));
        FindIn<Text>(*slot, "TextFlag")->SetText(object.Name);
        FindIn<Text>(*slot, "TextPrice")->SetText(ToText(object.Price));
    }
    GetNode().SetActive(true);
    m_isEmpty = false;
}

void UIWareHouseCell::SetEmpty() {
    GetNode().SetActive(false);
    m_isEmpty = true;
}

int UIWareHouse::SlotsPerRow(float listWidth) {
    // A list 1240 wide takes four slots; one 620 wide has room for two but still gets three, and
    // one 3100 wide stops at six.
    return std::clamp(ToInt(listWidth / kSlotPitch), kFewestSlotsPerRow, kMostSlotsPerRow);
}

std::vector<UIWareHouse::WareHouseItem> UIWareHouse::LayOut(std::vector<std::pair<int, int>> groups, int slotsPerRow) {
    // At least 1, since a step of 0 would keep the loop below from ever advancing; at most what
    // the row template can show.
    const auto perRow = static_cast<std::size_t>(std::clamp(slotsPerRow, 1, kMostSlotsPerRow));
    // Must come before the sort and the loop, which both dereference the representative without a
    // check.
    std::erase_if(groups, [](const std::pair<int, int>& group) { return !Representative(group.first); });
    std::ranges::stable_sort(groups, [](const std::pair<int, int>& a, const std::pair<int, int>& b) {
        const CfgObjectTable& first = *Representative(a.first);
        const CfgObjectTable& second = *Representative(b.first);
        if (first.Size != second.Size) return first.Size > second.Size;
        return first.Id < second.Id;
    });
    std::vector<WareHouseItem> rows;
    for (std::size_t start = 0; start < groups.size(); start += perRow) {
        WareHouseItem& row = rows.emplace_back();
        row.ObjectIds.assign(perRow, 0);
        row.ObjectNums.assign(perRow, 0);
        for (std::size_t slot = 0; slot < perRow; ++slot) {
            // Seven groups at three to a row make three rows, the last with one good and two slots
            // of -1. No groups make no rows at all.
            if (start + slot >= groups.size()) {
                row.ObjectIds[slot] = -1;
                continue;
            }
            row.ObjectIds[slot] = Representative(groups[start + slot].first)->Id;
            row.ObjectNums[slot] = groups[start + slot].second;
        }
    }
    return rows;
}

void UIWareHouse::OnCreate() {
    OnClick("BtnSwitch", &UIWareHouse::OnBtnSwitch);
    for (std::size_t i = 0; i < kTabNames.size(); ++i) {
        // The tab's place gives its kind: index 0 is Mushroom (1), index 5 is AllItem (6).
        // Choosing a tab undoes this by subtracting 1, so names and enum values must keep the same
        // order.
        const auto goodsType = static_cast<GoodsType>(i + 1);
        OnClick(kTabNames[i], Bind(this, [this, goodsType] { RefreshGoodsTypeItemInfo(goodsType); }));
        m_wareHouseClassifyCells[i] = Find<UIwareHouseClassifyCell>(kTabNames[i]);
    }
    m_scroller = Find<RecyclingList>("Scroller");
    m_scroller->SetSource(this);
    m_cellViewTemplate = Find<UIWareHouseCell>("ItemTemplate");
    m_cellViewTemplate->GetNode().SetActive(false);
    m_empty = Find("EmptyHouse");
    m_dataFish = GetData<DataFishMarket>();
    ResetBtnBG();
}

void UIWareHouse::OnRefresh() {
    UITools::CloseWindow("UISelectChapter");
    UITools::CloseWindow("UIWorkerList");
    RefreshGoodsTypeItemInfo(GoodsType::AllItem);
}

void UIWareHouse::ResetBtnBG() {
    for (const Ref<UIwareHouseClassifyCell>& cell : m_wareHouseClassifyCells) cell->RefreshSelectState(false);
}

void UIWareHouse::RefreshGoodsTypeItemInfo(GoodsType goodsType) {
    ResetBtnBG();
    m_wareHouseClassifyCells.at(static_cast<int>(goodsType) - 1)->RefreshSelectState(true);
    std::vector<std::pair<int, int>> groups;
    for (const auto& [group, count] : m_dataFish->GetStoreItems()) {
        if (count <= 0) continue;
        const CfgObjectTable* object = Representative(group);
        // Under AllItem a group without a representative passes here and is dropped later by
        // LayOut; under the other tabs it is already left out.
        if (goodsType == GoodsType::AllItem || (object && object->GoodsType == static_cast<int>(goodsType))) {
            groups.emplace_back(group, count);
        }
    }
    RefreshItemInfo(std::move(groups));
}

void UIWareHouse::RefreshItemInfo(std::vector<std::pair<int, int>> groups) {
    // Measured on each rebuild, so a changed list width takes effect the next time a tab is
    // chosen.
    m_slotsPerRow = SlotsPerRow(m_scroller->GetNode().GetRect().Width());
    m_houseItems = LayOut(std::move(groups), m_slotsPerRow);
    m_empty->SetActive(m_houseItems.empty());
    // Comes last, as the list is answered from m_houseItems and must not be reloaded while that
    // still holds the previous tab's rows.
    m_scroller->Reload();
}

Ref<Node> UIWareHouse::GetCellView(RecyclingList& list, int index) {
    const Ref<UIWareHouseCell> cell = list.TakeCell(m_cellViewTemplate);
    cell->GetNode().SetName(Format("Cell {0}", index));
    cell->SetData(m_houseItems.at(index));
    return cell->GetNode();
}

void UIWareHouse::OnBtnSwitch() {
    Close();
    // The callback captures nothing of the window, so it can still run after the window has
    // closed.
    SDKManager::Instance()->PlayBannerAd([](bool shown) {
        GameLog::Log(shown ? "<color=#689F24>展示Banner，移动底边UI</color>"
                           : "<color=#689F24>Banner展示有误，不移动UI</color>");
        SendMessage(RefreshUIEvent::RefreshBottomBtns{.isShowBanner = shown});
    });
}

}  // namespace tide

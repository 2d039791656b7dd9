#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/canvas/recycling_list.h"
#include "market/warehouse/goods_type.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class DataFishMarket;

/// One tab's marker: which of its two looks shows.
class UIwareHouseClassifyCell final : public Component {
public:
    void RefreshSelectState(bool selected);
    void Describe(Fields& fields) override;

private:
    Ref<Node> m_unSelectBG;
    Ref<Node> m_selectBG;
};

/// One row of the warehouse list: as many slots as the screen is wide enough for.
class UIWareHouseCell final : public Component {
public:
    struct Row;

    void SetData(const Row& row);
    void SetEmpty();
    bool IsEmpty() const { return m_isEmpty; }
    /// The flag under a good, by its size.
    static std::string_view GetSizeBg(int size);

private:
    bool m_isEmpty = true;
};

/// One row of the warehouse list: per slot an object id (0 an empty slot, -1 no slot at all) and the stored count.
struct UIWareHouseCell::Row {
    std::vector<int> ObjectIds;
    std::vector<int> ObjectNums;
};

/// What the player has in store, one slot per goods group, under six tabs: the five kinds of goods and everything. A
/// row holds three slots on a phone and more on a wider screen, so that a squat screen is filled rather than left with
/// wide empty margins. It reads the warehouse when it opens and when a tab is chosen, and always opens on everything.
class UIWareHouse final : public CanvasWindow, public ListSource {
public:
    using WareHouseItem = UIWareHouseCell::Row;
    static constexpr int kFewestSlotsPerRow = 3;
    /// As many as the row template has.
    static constexpr int kMostSlotsPerRow = 6;
    /// From one slot's centre to the next.
    static constexpr float kSlotPitch = 310;
    static constexpr float kRowHeight = 360;

    /// The rows for these (group, count) pairs, so many slots to a row: the largest goods first, then by object id.
    static std::vector<WareHouseItem> LayOut(std::vector<std::pair<int, int>> groups,
                                             int slotsPerRow = kFewestSlotsPerRow);
    /// How many slots fit side by side into a list so wide.
    static int SlotsPerRow(float listWidth);

    void OnCreate() override;
    void OnRefresh() override;

    void RefreshGoodsTypeItemInfo(GoodsType goodsType);
    void RefreshItemInfo(std::vector<std::pair<int, int>> groups);
    const std::vector<WareHouseItem>& Rows() const { return m_houseItems; }
    int SlotsPerRow() const { return m_slotsPerRow; }

    int GetNumberOfCells() override { return static_cast<int>(m_houseItems.size()); }
    float GetCellViewSize(int) override { return kRowHeight; }
    Ref<Node> GetCellView(RecyclingList& list, int index) override;

private:
    void ResetBtnBG();
    void OnBtnSwitch();

    std::vector<WareHouseItem> m_houseItems;
    int m_slotsPerRow = kFewestSlotsPerRow;
    Ref<RecyclingList> m_scroller;
    Ref<UIWareHouseCell> m_cellViewTemplate;
    Ref<Node> m_empty;
    Ref<DataFishMarket> m_dataFish;
    std::array<Ref<UIwareHouseClassifyCell>, 6> m_wareHouseClassifyCells;
};

}  // namespace tide

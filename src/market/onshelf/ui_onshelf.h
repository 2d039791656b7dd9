#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/recycling_list.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Button;
class DataFishMarket;
class Image;
class Text;
class UISprite;
class UIOnshelf;

/// One goods group that may go on the stall.
struct UIOnshelfItemData {
    UIOnshelfItemData(int objId, int objNum, bool isGoodAt)
        : ObjectId(objId), ObjectNums(objNum), isGoodAtItem(isGoodAt) {}

    bool Selected() const { return m_selected; }
    void SetSelected(bool selected);

    /// The group's first object.
    int ObjectId;
    int ObjectNums;
    /// The stall's worker favours its kind.
    bool isGoodAtItem;
    Signal<bool> selectedChanged;

private:
    bool m_selected = false;
};

/// One cell of the stocking list. A tap puts its goods on the stall.
class UIOnshelfItemCell final : public Component {
public:
    void SetData(int dataIndex, std::shared_ptr<UIOnshelfItemData> data, Ref<UIOnshelf> window, int stallId);
    int DataIndex() const { return m_dataIndex; }
    void OnshelfClick();
    void OnSelected();

    void Describe(Fields& fields) override;

private:
    void SelectedChanged(bool selected);
    void CheckAddExhibitGoodsGUide();
    Routine WaitToStartFreeGameTipsGuide();
    void OnDestroy() override;

    Ref<Node> m_container;
    Ref<Text> m_txtName;
    Ref<Text> m_txtNum;
    Ref<Text> m_txtPrice;
    Ref<UISprite> m_imgRare;
    Ref<Image> m_imgOnshelf;
    Ref<Button> m_btnOnshelf;
    Ref<Button> m_btnSelect;
    Ref<Node> m_tfSelect;
    Ref<Node> m_exhibitGoodsGuideArea;
    Ref<Node> m_recommendIcon;

    int m_dataIndex = -1;
    std::shared_ptr<UIOnshelfItemData> m_data;
    Ref<UIOnshelf> m_window;
    int m_stallId = 0;
};

/// A row of three cells.
class UIOnshellRowView final : public Component {
public:
    const std::vector<Ref<UIOnshelfItemCell>>& Cells() const { return m_itemCell; }
    void Describe(Fields& fields) override;

private:
    std::vector<Ref<UIOnshelfItemCell>> m_itemCell;
};

/// Puts goods from the warehouse on a stall, opened with the stall's id. It lists every goods group in store, those
/// that the stall's worker favours first, with the stall's level and room and the bonuses that sales there earn. A tap
/// on a group stocks the stall with as many as it takes, and closes the window.
class UIOnshelf final : public CanvasWindow, public ListSource {
public:
    static constexpr int numberOfCellsPerRow = 3;
    static constexpr float kRowHeight = 317;

    /// How many of `stored` goods of the object the stall takes: its free room for the same goods, none for others.
    static int AcceptedCount(int stallId, int objectId, int stored);
    /// The guided cell: the second goods group, or the first when there is only one; -1 with none.
    static int GuideCellIndex(int cellCount);

    void OnCreate() override;
    void OnRefresh() override;

    int StallId() const { return m_stallId; }
    const std::vector<std::shared_ptr<UIOnshelfItemData>>& Items() const { return m_onshelfItemData; }
    void CellViewSelected(const UIOnshelfItemCell& cell);

    int GetNumberOfCells() override;
    float GetCellViewSize(int) override { return kRowHeight; }
    Ref<Node> GetCellView(RecyclingList& list, int index) override;

private:
    void RefreshShelfInfo();
    void RefreshShelfList();
    void RefreshAddtionInfo();
    void ClickPick();
    void ClickHire();
    void RefreshDetailGoldInfo();
    void RefreshDetailExpInfo();
    void CheckGuideWithoutGoods();

    Ref<RecyclingList> m_scroller;
    Ref<UIOnshellRowView> m_cellViewTemplate;
    Ref<Node> m_empty;
    Ref<Text> m_txtCapcity;
    Ref<Text> m_txtLevel;
    Ref<Text> m_txtCoinAdd;
    Ref<Text> m_txtExpAdd;
    Ref<Image> m_workerIcon;
    Ref<Node> m_detail;
    Ref<Text> m_txtStallAdd;
    Ref<Text> m_txtWorkerAdd;
    Ref<Text> m_txtExhibitionAdd;
    Ref<Node> m_workerRoot;

    int m_stallId = 0;
    Ref<DataFishMarket> m_dataFish;
    float m_stallGoldRatio = 0;
    float m_workerGoldRatio = 0;
    float m_exhibitionGoldRatio = 0;
    float m_stallExpRatio = 0;
    float m_workerExpRatio = 0;
    float m_exhibitionExpRatio = 0;
    std::vector<std::shared_ptr<UIOnshelfItemData>> m_onshelfItemData;
};

}  // namespace tide

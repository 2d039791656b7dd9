#pragma once

#include <array>
#include <vector>

#include "engine/canvas/recycling_list.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class DataWorker;
class Image;
class Text;
class UISprite;
class UIWorkerList;
class Worker;
struct CfgWorkerTable;

/// One cell of the roster: an owned worker's level and status, or the fragments gathered towards recruiting one.
class UIWorkerItemCell final : public Component {
public:
    struct ItemData {
        int WorkerId = 0;
        bool Selected = false;
    };

    /// No item hides the cell.
    void SetData(UIWorkerList& list, int index, const ItemData* item);
    void Describe(Fields& fields) override;
    void OnAwake() override;

private:
    void OnWorkerClick();
    void AddGuideStep();

    Ref<Node> m_container;
    Ref<UISprite> m_imgRare;
    Ref<Text> m_txtName;
    Ref<UISprite> m_imgStatus;
    Ref<Node> m_tfStatus;
    Ref<Node> m_tfCanLevelUp;
    Ref<Image> m_imgIcon;
    Ref<Node> m_btnHire;
    Ref<Node> m_btnClick;
    Ref<Node> m_tfprocess;
    Ref<Image> m_imgFragment;
    Ref<Text> m_txtFragment;
    Ref<Text> m_txtLevel;
    Ref<Node> m_managerWorkerGuideArea;

    Ref<UIWorkerList> m_list;
    int m_index = 0;
    int m_workerId = 0;
};

/// A row of three cells.
class UIWorkerRowView final : public Component {
public:
    void Describe(Fields& fields) override;
    std::array<Ref<UIWorkerItemCell>, 3> itemCell;
};

/// Every worker of the table, owned or not, in two tabs: peddlers and the rest. Those ready to be recruited come first,
/// then the owned, then the others. A cell opens the worker's detail or, with enough fragments, recruits it at once.
class UIWorkerList final : public CanvasWindow, public ListSource {
public:
    using UIWorkerItemData = UIWorkerItemCell::ItemData;
    static constexpr int numberOfCellsPerRow = 3;
    static constexpr float kRowHeight = 304;

    /// The tab's workers in the roster's order.
    static std::vector<int> SortedWorkers(bool peddlers);
    /// Whether a worker may be levelled with the experience items owned.
    static bool CanLevelUpWithItems(const Worker& worker);

    void OnCreate() override;
    void OnRefresh() override;

    const std::vector<UIWorkerItemData>& Items() const { return m_items; }

    int GetNumberOfCells() override;
    float GetCellViewSize(int) override { return kRowHeight; }
    Ref<Node> GetCellView(RecyclingList& list, int index) override;

private:
    void SelectTab(bool peddlers);
    void Rebuild();
    void UpdateRedPoints();
    void ClickClose();

    Ref<RecyclingList> m_scroll;
    Ref<UIWorkerRowView> m_rowTemplate;
    Ref<UISprite> m_btnPeddler;
    Ref<UISprite> m_btnLogistics;
    Ref<Node> m_tfPeddlerLevelUp;
    Ref<Node> m_tfLogisticsLevelUp;
    bool m_peddlers = true;
    std::vector<UIWorkerItemData> m_items;
};

}  // namespace tide

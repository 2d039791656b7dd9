#pragma once

#include <utility>
#include <vector>

#include "engine/canvas/recycling_list.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class UIFoxActivityTaskCell;

/// Every fox task in one scrolling list, opened from the puzzle. Closing it lets the puzzle lift the covers of the
/// tasks claimed meanwhile.
class UIFoxActivityQixiTaskList final : public CanvasWindow, public ListSource {
public:
    static constexpr float kCellHeight = 200;

    void OnCreate() override;
    void OnRefresh() override;

    int GetNumberOfCells() override { return static_cast<int>(m_activityTaskInfoList.size()); }
    float GetCellViewSize(int /*index*/) override { return kCellHeight; }
    Ref<Node> GetCellView(RecyclingList& list, int index) override;

private:
    void Reload();
    void ClickClose();

    Ref<RecyclingList> scroller;
    Ref<UIFoxActivityTaskCell> cellViewPrefab;
    std::vector<std::pair<int, int>> m_activityTaskInfoList;
};

}  // namespace tide

#pragma once

#include <vector>

#include "engine/canvas/recycling_list.h"
#include "hub/skins/ui_skin_item_cell.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Toggle;

/// The skins of the pincer and the home, each on its tab: every permanent one, the limited ones while owned, and a
/// last cell that promises more. An owned skin is put on with a tap.
class UISelectSkin final : public CanvasWindow, public ListSource {
public:
    void OnCreate() override;
    void OnRefresh() override;

    int GetNumberOfCells() override { return static_cast<int>(m_entries.size()); }
    float GetCellViewSize(int /*index*/) override { return 240; }
    Ref<Node> GetCellView(RecyclingList& list, int index) override;

private:
    void ShowTab(bool pincer, bool keepScroll);
    void Equip(int skinId);
    void ClickClose();

    Ref<RecyclingList> m_list;
    Ref<UISkinItemCell> m_cellTemplate;
    Ref<Toggle> m_togglePincer;
    Ref<Toggle> m_toggleCity;
    bool m_pincerShown = true;
    bool m_jump = false;
    std::vector<UISkinItemCell::Entry> m_entries;
};

}  // namespace tide

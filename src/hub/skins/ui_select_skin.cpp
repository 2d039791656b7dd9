/*
 * Lists the skins of one tab at a time and lets the player put one on. ShowTab copies ids and
 * states from DataSkin into m_entries, and the recycling list then asks GetCellView for cells
 * built from them. A tap travels from the cell through onEquip to Equip, which changes the saved
 * skin and rebuilds the entries. The home's scenery follows only when the window is closed by its
 * button.
 */
#include "hub/skins/ui_select_skin.h"

#include <fmt/format.h>

#include "data/save/data_manager.h"
#include "engine/canvas/toggle.h"
#include "framework/audio/audio_manager.h"
#include "hub/home/ui_home.h"
#include "hub/skins/data_skin.h"
#include "hub/skins/ui_city_skin_selector.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_WINDOW(UISelectSkin);

void UISelectSkin::OnCreate() {
    m_list = Find<RecyclingList>("ItemScroller");
    m_cellTemplate = Find<UISkinItemCell>("ItemCellPrefab");
    // The template serves only as the source for TakeCell and must not be seen itself.
    m_cellTemplate->GetNode().SetActive(false);
    m_list->SetSource(this);
    m_togglePincer = Find<Toggle>("TogglePincer");
    m_toggleCity = Find<Toggle>("ToggleMain");
    const auto onTab = [this](bool pincer) {
        return Bind(this, [this, pincer](bool on) {
            // A toggle also reports being switched off, which must not list its tab.
            if (!on) return;
            AudioManager::Instance()->PlaySound("Audio/UI/sfx_click1");
            ShowTab(pincer, false);
        });
    };
    m_togglePincer->changed.Add(onTab(true));
    m_toggleCity->changed.Add(onTab(false));
    OnClick("BtnClose", &UISelectSkin::ClickClose);
}

// Each opening starts on the pincer tab. SetOn lists it through the changed handler; if the toggle
// is already on there is no change to report, so ShowTab is called directly.
void UISelectSkin::OnRefresh() {
    GetData<DataSkin>()->ClearNewFlag();
    if (!m_togglePincer->IsOn()) {
        m_togglePincer->SetOn(true);
    } else {
        ShowTab(true, false);
    }
}

void UISelectSkin::ShowTab(bool pincer, bool keepScroll) {
    m_pincerShown = pincer;
    const Ref<DataSkin> skins = GetData<DataSkin>();
    m_entries.clear();
    for (const int id : pincer ? skins->GetAllPincerSkinIds() : skins->GetAllCitySkinIds())
        m_entries.push_back(
            {.skinId = id, .owned = skins->HasOwnSkin(id, !pincer), .equipped = skins->HasEquipSkin(id, !pincer)});
    // The blank entry, with skin id 0, becomes the coming-soon cell: three skins give four cells,
    // and index 3 is the blank one.
    m_entries.push_back({});
    if (keepScroll) {
        m_list->ReloadInPlace();
    } else {
        m_list->Reload(0);
    }
    // Cleared after the reload, so that cells taken later while scrolling do not bounce.
    m_jump = false;
}

// Cells are reused for other indices, so name, callback and data are set anew each time.
Ref<Node> UISelectSkin::GetCellView(RecyclingList& list, int index) {
    const Ref<UISkinItemCell> cell = list.TakeCell(m_cellTemplate);
    cell->GetNode().SetName(fmt::format("Cell {}", index));
    cell->onEquip = Bind(this, &UISelectSkin::Equip);
    cell->SetData(m_entries[static_cast<std::size_t>(index)], m_jump);
    return &cell->GetNode();
}

void UISelectSkin::Equip(int skinId) {
    GetData<DataSkin>()->ChangeSkinId(skinId);
    // Has to be set before ShowTab, which passes it on to the cells and then clears it. Keeping
    // the scroll position leaves the tapped cell in view.
    m_jump = true;
    ShowTab(m_pincerShown, true);
}

void UISelectSkin::ClickClose() {
    if (const Ref<UIHome> home = UITools::GetWindow<UIHome>()) RefreshCitySkins(*home->Go());
    Close();
}

}  // namespace tide

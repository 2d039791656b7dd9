/*
 * Switches the home's scenery to the worn city skin by activating one child object and hiding its
 * siblings. Each selector reads the skin from DataSkin when it starts and again whenever
 * RefreshCitySkins walks the tree above it.
 */
#include "hub/skins/ui_city_skin_selector.h"

#include "data/config/event_tables.h"
#include "data/save/data_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "hub/skins/data_skin.h"

namespace tide {

TIDE_COMPONENT(UICitySkinSelector);

void UICitySkinSelector::Describe(Fields& fields) {
    fields("ChildGos", ChildGos);
}

void UICitySkinSelector::OnStart() {
    // Objects assigned in the scene take precedence; the node's own children are used only when
    // none are.
    if (ChildGos.empty())
        for (const Ref<Node>& child : GetNode().Children()) ChildGos.push_back(child);
    RefreshSkin();
}

void UICitySkinSelector::RefreshSkin() {
    const CfgDecorationTable* row = CfgDecoration::TryFind(GetData<DataSkin>()->CurrentUseCityId);
    const std::string name = row && !row->BgPic.empty() ? row->BgPic : "Skin1";
    bool found = false;
    for (const Ref<Node>& child : ChildGos) {
        // Only the first match is shown, so a second child of the same name stays hidden.
        const bool shown = !found && child->Name() == name;
        child->SetActive(shown);
        found = found || shown;
    }
    // The loop has hidden everything by now. With children Skin1 and Skin2 and a BgPic of "Skin3",
    // Skin1 is switched back on.
    if (!found && !ChildGos.empty()) ChildGos.front()->SetActive(true);
}

void RefreshCitySkins(const Node& root) {
    for (const Ref<UICitySkinSelector>& selector : root.GetAllInTree<UICitySkinSelector>()) selector->RefreshSkin();
}

}  // namespace tide

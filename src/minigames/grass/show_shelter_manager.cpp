/*
 * Guards the found tip with a list of ids: an id is looked up first and added once its tip is
 * shown, so a repeated call does nothing.
 */
#include "minigames/grass/show_shelter_manager.h"

#include <algorithm>

#include "platform/slot.h"
#include "ui/ui_tools.h"

namespace tide::ShowShelterManager {
namespace {

Slot<std::vector<std::uint64_t>> g_haveShowItem;

}  // namespace

void ShowShelterTips(std::uint64_t itemID, std::string_view name) {
    if (std::ranges::find(*g_haveShowItem, itemID) != g_haveShowItem->end()) return;
    UITools::ShowFindTips(name);
    g_haveShowItem->push_back(itemID);
}

const std::vector<std::uint64_t>& HaveShowItem() {
    return *g_haveShowItem;
}

}  // namespace tide::ShowShelterManager

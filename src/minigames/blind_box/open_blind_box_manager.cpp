/*
 * Gathers a level's pickup objects first and sorts them into their boxes afterwards, so objects
 * and boxes may be registered in either order. Init clears both collections, and
 * AddBlindBoxContent must run after the last registration. Taking the last object out of a box
 * ends its game.
 */
#include "minigames/blind_box/open_blind_box_manager.h"

#include <algorithm>

#include "data/config/level_tables.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "framework/events/event_manager.h"
#include "level/battle_event.h"
#include "level/entities/entity_pickup_object.h"
#include "ui/ui_tools.h"

namespace tide {

void OpenBlindBoxManager::Init() {
    m_boxes.clear();
    m_pearls.clear();
}

void OpenBlindBoxManager::AddPearl(Ref<EntityPickupObject> object) {
    m_pearls.push_back(std::move(object));
}

void OpenBlindBoxManager::AddBlindBoxRoot(int poolId, Ref<Node> root) {
    // A second root for the same pool id is ignored; the box keeps its first root and its
    // contents.
    m_boxes.try_emplace(poolId, Box{std::move(root), {}});
}

void OpenBlindBoxManager::AddBlindBoxContent() {
    // The exchange empties the waiting list, so a repeated call adds nothing twice. Objects
    // without pool data or a matching box are dropped from it and left as they are.
    for (const Ref<EntityPickupObject>& pearl : std::exchange(m_pearls, {})) {
        if (!pearl || !pearl->EventPoolData) continue;
        const auto box = m_boxes.find(pearl->EventPoolData->Belong);
        if (box == m_boxes.end()) continue;
        if (box->second.root && pearl->Root()) pearl->Root()->SetParent(box->second.root, Keep::World);
        box->second.contents.push_back(pearl);
        if (pearl->Root()) pearl->Root()->SetActive(false);
    }
}

bool OpenBlindBoxManager::ShowPearl(int boxPoolId) {
    const auto box = m_boxes.find(boxPoolId);
    if (box == m_boxes.end()) return false;
    for (const Ref<EntityPickupObject>& pearl : box->second.contents) {
        if (pearl && pearl->Root()) pearl->Root()->SetActive(true);
    }
    return !box->second.contents.empty();
}

void OpenBlindBoxManager::RemoveBlindBox(int boxPoolId) {
    m_boxes.erase(boxPoolId);
}

void OpenBlindBoxManager::RemoveBlindBoxContent(int boxPoolId, Ref<EntityPickupObject> object) {
    const auto box = m_boxes.find(boxPoolId);
    if (box == m_boxes.end()) return;
    std::erase(box->second.contents, object);
    if (!box->second.contents.empty()) return;
    // This invalidates the iterator found above, so the box must not be touched from here on.
    RemoveBlindBox(boxPoolId);
    UITools::CloseWindow("UIOpenBlindBox");
    Tweens::After(this, 0.1f, [] { SendMessage(BattleEvent::ActionBossEvent{.IsSuccess = false}); });
}

// Returns a copy, so a caller can remove objects from the box while walking the result; an unknown
// box gives an empty list.
std::vector<Ref<EntityPickupObject>> OpenBlindBoxManager::GetContents(int boxPoolId) const {
    const auto box = m_boxes.find(boxPoolId);
    return box == m_boxes.end() ? std::vector<Ref<EntityPickupObject>>{} : box->second.contents;
}

}  // namespace tide

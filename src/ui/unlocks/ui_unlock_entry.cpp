/*
 * Ties a button to the unlock state of one feature. Starting wires the tap and the level event,
 * and each refresh asks UITools again for visibility and lock.
 */
#include "ui/unlocks/ui_unlock_entry.h"

#include "data/player_event.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "ui/ui_tools.h"
#include "ui/unlocks/function_unlock_manager.h"

namespace tide {

TIDE_COMPONENT(UIUnlockEntry);

void UIUnlockEntry::Describe(Fields& fields) {
    fields("type", m_type);
    fields("lock", m_lockImage);
}

void UIUnlockEntry::OnStart() {
    Require<Button>(GetNode())->clicked.Add(Bind(this, &UIUnlockEntry::Click));
    // Queued before the first Refresh, which may hide the node.
    if (FunctionUnlockManager::IsToBeAnnounced(UnlockType()))
        FunctionUnlockManager::Instance()->AddWaitingFunction(*this);
    m_events.AddListener<PlayerEvent::LevelUnlock>(this, &UIUnlockEntry::Refresh);
    Refresh();
}

void UIUnlockEntry::Refresh() {
    // Kept for Click, so a tap obeys the same state that the lock image shows.
    m_unlocked = UITools::GetUnlocked(UnlockType());
    GetNode().SetActive(UITools::GetCanShow(UnlockType()));
    if (m_lockImage) m_lockImage->SetActive(!m_unlocked);
}

void UIUnlockEntry::Click() {
    if (m_unlocked) {
        OnClicked();
    } else {
        UITools::ShowTips(UITools::GetLockTips(UnlockType()));
    }
}

}  // namespace tide

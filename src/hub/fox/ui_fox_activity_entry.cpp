/*
 * Keeps the fox event's entry button in step with the event: a red dot while a task is claimable,
 * and an effect until the player has signed up. Both are read from the manager again on each red
 * dot message.
 */
#include "hub/fox/ui_fox_activity_entry.h"

#include "engine/scene/fields.h"
#include "framework/events/event_manager.h"
#include "hub/fox/fox_activity_event.h"
#include "hub/fox/fox_activity_manager.h"

namespace tide {

TIDE_COMPONENT(UIFoxActivityEntry);

void UIFoxActivityEntry::Init() {
    Refresh();
    // A repeated Init refreshes the button but does not add a second listener.
    if (m_listening) return;
    m_listening = true;
    EventManager::Instance()->AddListener<FoxActivityEvent::RefreshRedDot>(this, &UIFoxActivityEntry::Refresh);
}

void UIFoxActivityEntry::Refresh() {
    const Ref<FoxActivityManager> fox = FoxActivityManager::Instance();
    m_redDot->SetActive(fox->NeedShowRedDot());
    m_entryFX->SetActive(!fox->HavePlayerSubmitted());
}

void UIFoxActivityEntry::OnDestroy() {
    // Without the check, Instance() would be called on an event manager that may already be gone.
    if (m_listening && EventManager::Exists())
        EventManager::Instance()->RemoveListener<FoxActivityEvent::RefreshRedDot>(this, &UIFoxActivityEntry::Refresh);
}

void UIFoxActivityEntry::Describe(Fields& fields) {
    fields("redDot", m_redDot);
    fields("entryFX", m_entryFX);
}

}  // namespace tide

/*
 * Keeps the owner's list in step with the bus, so that dropping the group's listeners touches no
 * one else's registrations.
 */
#include "framework/events/event_group.h"

#include <algorithm>

#include "framework/module/orvex_log.h"

namespace tide {

void EventGroup::RemoveAllListener() {
    // The list is emptied before the walk, so the destructor finds nothing left after an explicit
    // call.
    for (const EventListener& listener : std::exchange(m_cachedListener, {})) {
        // When the game quits, the bus goes before the scene's components do.
        if (EventManager::Exists()) EventManager::Instance()->RemoveListener(listener.MessageType(), listener);
    }
}

void EventGroup::Add(const EventListener& listener) {
    if (std::ranges::find(m_cachedListener, listener) != m_cachedListener.end()) {
        OrvexLog::Warning("Event listener is exist : " + TypeName(listener.MessageType()));
        return;
    }
    // The bus goes first: if it is missing this throws, and the list does not record a listener
    // that was never added.
    EventManager::Instance()->AddListener(listener.MessageType(), listener);
    m_cachedListener.push_back(listener);
}

}  // namespace tide

/*
 * Files listeners under a key in the order they were added and calls them on the spot when a
 * message is sent. Delivery walks a reversed snapshot and checks each entry against the live list,
 * so listeners may add and remove others while they run.
 */
#include "framework/events/event_manager.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "framework/console/console_gui.h"

namespace tide {

void EventManager::AddListener(Key key, const EventListener& listener) {
    std::vector<EventListener>& listeners = m_listeners[key];
    // Listeners whose owner is gone are cleared out here, when another is added under the same
    // key; until then they stay in the list.
    std::erase_if(listeners, std::not_fn(&EventListener::IsAlive));
    if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(listener);
}

void EventManager::RemoveListener(Key key, const EventListener& listener) {
    // An emptied list stays in the map, so `Deliver` still gives true for the key and a pooled
    // message is still released.
    if (const auto found = m_listeners.find(key); found != m_listeners.end()) std::erase(found->second, listener);
}

int EventManager::GetAllListenerCount() const {
    std::ptrdiff_t count = 0;
    for (const auto& [key, listeners] : m_listeners) count += std::ranges::count_if(listeners, &EventListener::IsAlive);
    return static_cast<int>(count);
}

void EventManager::OnGUI() {
    ConsoleGUI::Lable(fmt::format("[EventManager] Listener total count : {}", GetAllListenerCount()));
}

bool EventManager::Deliver(Key key, const IEventMessage& message) {
    const auto found = m_listeners.find(key);
    if (found == m_listeners.end()) return false;

    // A copy, since listeners come and go during the walk: a new one misses this message, and so does a removed one.
    const std::vector<EventListener> listeners(found->second.rbegin(), found->second.rend());
    for (const EventListener& listener : listeners) {
        // The check is for the same registration, not an equal one: a listener removed and added
        // again during the walk misses this message.
        if (IsRegistered(key, listener)) listener(message);
    }
    return true;
}

bool EventManager::IsRegistered(Key key, const EventListener& listener) const {
    const auto found = m_listeners.find(key);
    return found != m_listeners.end() &&
           std::ranges::any_of(found->second, [&](const EventListener& other) { return other.IsCopyOf(listener); });
}

}  // namespace tide

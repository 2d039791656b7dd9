#pragma once

#include <vector>

#include "framework/events/event_listener.h"
#include "framework/events/event_manager.h"

namespace tide {

/// The bus listeners of one owner, which it can drop all at once. They also go when the group does.
///
///     m_events.AddListener(this, &UIHome::OnCoinChange);
///     m_events.AddListener<PlayerEvent::NewDay>(this, &UIHome::Refresh);
///     m_events.AddListener<PlayerEvent::LevelUnlock>(Bind(this, [this] { ShowBadge(true); }));
class EventGroup {
public:
    EventGroup() = default;
    ~EventGroup() { RemoveAllListener(); }
    EventGroup(const EventGroup&) = delete;
    EventGroup& operator=(const EventGroup&) = delete;

    /// Adding the same listener again only logs a warning.
    template <class Message = void, class Owner, class Method>
    void AddListener(Owner* owner, Method method) {
        Add(EventListener::Of<Message>(owner, method));
    }
    template <class Message>
    void AddListener(Callback<const Message&> callback) {
        Add(EventListener(std::move(callback)));
    }

    void RemoveAllListener();

private:
    void Add(const EventListener& listener);

    std::vector<EventListener> m_cachedListener;
};

}  // namespace tide

#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <typeindex>
#include <variant>
#include <vector>

#include "framework/events/event_listener.h"
#include "framework/events/event_message.h"
#include "framework/module/module_singleton.h"
#include "framework/pools/reference_pool.h"

namespace tide {

/// The message bus. Sending calls the listeners of the message's class at once, from the last added to the first, and
/// whatever one of them throws reaches the sender. A listener whose owner is gone drops out by itself; an owner that
/// stops listening before then uses an `EventGroup`.
///
///     EventManager::Instance()->AddListener(this, &TaskManager::OnMakeMoney);
///     EventManager::Instance()->AddListener<PlayerEvent::NewDay>(this, &OrderManager::InitTimes);
///     SendMessage(PlayerEvent::CoinChange{.ChangedCoins = 30});
class EventManager final : public ModuleSingleton<EventManager> {
public:
    /// What listeners are filed under: a message class, or any number that sender and listener agree on.
    using Key = std::variant<int, std::type_index>;

    /// The method takes the message, or, if `Message` is given, perhaps nothing. Adding it twice changes nothing.
    template <class Message = void, class Owner, class Method>
    void AddListener(Owner* owner, Method method) {
        const EventListener listener = EventListener::Of<Message>(owner, method);
        AddListener(listener.MessageType(), listener);
    }
    template <class Message>
    void AddListener(Callback<const Message&> callback) {
        AddListener(typeid(Message), EventListener(std::move(callback)));
    }
    void AddListener(Key key, const EventListener& listener);

    template <class Message = void, class Owner, class Method>
    void RemoveListener(Owner* owner, Method method) {
        const EventListener listener = EventListener::Of<Message>(owner, method);
        RemoveListener(listener.MessageType(), listener);
    }
    template <class Message>
    void RemoveListener(Callback<const Message&> callback) {
        RemoveListener(typeid(Message), EventListener(std::move(callback)));
    }
    void RemoveListener(Key key, const EventListener& listener);

    void SendMessage(const IEventMessage& message) { Deliver(message.Type(), message); }
    void SendMessage(int eventId, const IEventMessage& message) { Deliver(eventId, message); }
    /// A pooled message goes back to its pool afterwards, unless its class never had a listener.
    template <std::derived_from<IReference> Message>
    void SendMessage(const std::shared_ptr<Message>& message) {
        if (Deliver(typeid(Message), *message)) ReferencePool::Release(message);
    }

    void ClearListeners() { m_listeners.clear(); }
    int GetAllListenerCount() const;

    void OnGUI() override;

private:
    /// False when nobody has ever listened under the key.
    bool Deliver(Key key, const IEventMessage& message);
    bool IsRegistered(Key key, const EventListener& listener) const;

    std::map<Key, std::vector<EventListener>> m_listeners;
};

/// Short for `EventManager::Instance()->SendMessage(message)`.
template <class Message>
void SendMessage(const Message& message) {
    EventManager::Instance()->SendMessage(message);
}

}  // namespace tide

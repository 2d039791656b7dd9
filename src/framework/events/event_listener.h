#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/callback.h"
#include "framework/events/event_message.h"

namespace tide {

/// A callback for messages of one class, in a form that does not show the class. Two listeners are equal when they
/// call the same operation on the same object.
class EventListener {
public:
    template <class Message>
    explicit EventListener(Callback<const Message&> callback)
        : m_call(std::make_shared<TypedCall<Message>>(std::move(callback))) {}

    /// Listens for the class of the method's parameter, unless `Message` names one.
    template <class Message = void, class Owner, class Class, class Result, class... Param>
    static EventListener Of(Owner* owner, Result (Class::*method)(Param...)) {
        if constexpr (std::is_void_v<Message>) {
            static_assert(sizeof...(Param) == 1 && !(std::is_same_v<std::remove_cvref_t<Param>, IEventMessage> || ...),
                          "Name the message class: AddListener<Message>(owner, method)");
            return Of<std::remove_cvref_t<Param>...>(owner, method);
        } else {
            return EventListener(Callback<const Message&>(Bind(owner, method)));
        }
    }

    const std::type_info& MessageType() const { return m_call->MessageType(); }
    /// False once its owner is gone.
    bool IsAlive() const { return m_call->IsAlive(); }
    /// Whether both stem from the very same registration, rather than just being equal.
    bool IsCopyOf(const EventListener& other) const { return m_call == other.m_call; }

    void operator()(const IEventMessage& message) const { m_call->Run(message); }
    bool operator==(const EventListener& other) const { return m_call->Equals(*other.m_call); }

private:
    struct Call {
        virtual ~Call() = default;
        virtual const std::type_info& MessageType() const = 0;
        virtual bool IsAlive() const = 0;
        virtual void Run(const IEventMessage& message) const = 0;
        virtual bool Equals(const Call& other) const = 0;
    };

    template <class Message>
    struct TypedCall final : Call {
        explicit TypedCall(Callback<const Message&> callback) : callback(std::move(callback)) {}

        const std::type_info& MessageType() const override { return typeid(Message); }
        bool IsAlive() const override { return static_cast<bool>(callback); }
        void Run(const IEventMessage& message) const override { callback(message.As<Message>()); }
        bool Equals(const Call& other) const override {
            return other.MessageType() == typeid(Message) && callback == static_cast<const TypedCall&>(other).callback;
        }

        Callback<const Message&> callback;
    };

    std::shared_ptr<const Call> m_call;
};

}  // namespace tide

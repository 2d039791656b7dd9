#pragma once

#include <concepts>
#include <type_traits>
#include <typeinfo>

namespace tide {

/// A look at a message of any class, good only during the call that receives it. Messages themselves are plain structs
/// with no base, and convert to this by themselves.
///
///     void NodeMain::OnHandleMessage(const IEventMessage& message) {
///         if (message.Is<PlayerEvent::SceneLoadOver>()) Build();
///     }
class IEventMessage {
public:
    template <class Message>
    requires std::is_class_v<Message> IEventMessage(const Message& message)
        : m_type(&typeid(Message)), m_message(&message) {}

    const std::type_info& Type() const { return *m_type; }

    template <class Message>
    bool Is() const {
        return *m_type == typeid(Message);
    }

    /// Throws when the message is of another class.
    template <class Message>
    const Message& As() const {
        if constexpr (std::same_as<Message, IEventMessage>) {
            return *this;
        } else {
            if (!Is<Message>()) throw std::bad_cast();
            return *static_cast<const Message*>(m_message);
        }
    }

private:
    const std::type_info* m_type;
    const void* m_message;
};

}  // namespace tide

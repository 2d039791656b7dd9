#pragma once

#include <vector>

#include "engine/core/object.h"
#include "framework/events/event_manager.h"

namespace tide {

/// Keeps a copy of every message of one class that the bus delivers from now on.
template <class Message>
class Heard final : public Object {
public:
    Heard() { EventManager::Instance()->AddListener(this, &Heard::Keep); }

    int Count() const { return static_cast<int>(m_messages.size()); }
    const Message& operator[](int index) const { return m_messages.at(index); }
    const Message& Last() const { return (*this)[Count() - 1]; }

private:
    void Keep(const Message& message) { m_messages.push_back(message); }

    std::vector<Message> m_messages;
};

}  // namespace tide

#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "framework/events/event_message.h"

namespace tide {

/// One state of a `FiniteStateMachine`.
class IFsmNode : public Object {
public:
    virtual std::string_view Name() const = 0;
    virtual void OnEnter() {}
    /// Once a frame while it is the current node.
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    virtual void OnHandleMessage(const IEventMessage& /*message*/) {}
};

}  // namespace tide

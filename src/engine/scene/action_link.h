#pragma once

#include <string>

#include "engine/scene/fields.h"

namespace tide {

/// An authored call, such as a button's. "Close" is that action of the nearest component, on the element's own node
/// or above it, that has one; "Door:Close" looks on the node "Door". Every node also answers to "Show" and "Hide".
class ActionLink {
public:
    static constexpr bool kWrittenAsText = true;

    /// Does nothing when the link is empty or its node is gone.
    void operator()() const;
    explicit operator bool() const { return bool(m_node); }

    void Describe(Fields& fields);
    friend void ReadField(std::string_view text, ActionLink& link, const FieldContext& context);

private:
    Ref<Node> m_node;
    std::string m_action;
};

/// The action of that name on the node or one of its components; empty when there is none.
Callback<> FindAction(Node& node, std::string_view name);

}  // namespace tide

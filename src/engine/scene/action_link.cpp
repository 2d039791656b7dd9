/*
 * Resolves an authored link to a node and an action name once, as it is read, and looks the action
 * up by name again at each call.
 */
#include "engine/scene/action_link.h"

#include <stdexcept>

namespace tide {

void ActionLink::operator()() const {
    if (m_node) FindAction(*m_node, m_action)();
}

void ActionLink::Describe(Fields& fields) {
    fields("node", m_node);
    fields("action", m_action);
}

void ReadField(std::string_view text, ActionLink& link, const FieldContext& context) {
    link = {};
    if (text.empty()) return;
    const std::size_t colon = text.find(':');
    const bool namesNode = colon != text.npos;
    link.m_action = namesNode ? text.substr(colon + 1) : text;
    // A bare "Hide" stops at the element's own node, since `FindAction` finds that on any node; a
    // bare "Close" may climb.
    Node* node = &context.FindNode(namesNode ? text.substr(0, colon) : ".");
    while (node && !FindAction(*node, link.m_action)) node = namesNode ? nullptr : node->ParentNode();
    if (!node) throw std::runtime_error("no component there has this action");
    // Set last, so a link whose reading threw stays empty.
    link.m_node = node;
}

Callback<> FindAction(Node& node, std::string_view name) {
    for (const auto& component : node.Components()) {
        if (Callback<> action = component->FindAction(name)) return action;
    }
    // The components were asked first, so one with its own "Show" takes precedence.
    if (name != "Show" && name != "Hide") return nullptr;
    return Bind(&node, [&node, show = name == "Show"] { node.SetActive(show); });
}

}  // namespace tide

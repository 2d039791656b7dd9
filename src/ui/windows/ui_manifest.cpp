/*
 * Builds the name lookup of a layout in two steps: OnRead() adds the names that occur once to the
 * authored list, and OnAwake() copies that list into the map that lookups search. Before OnAwake()
 * no element is found. Component lookups go through GetUIElement(), so a missing element is warned
 * about there and not a second time as a missing component.
 */
#include "ui/windows/ui_manifest.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "framework/module/orvex_log.h"

namespace tide {
namespace {

// Collects the named nodes below the parent at any depth, but not the parent itself.
void GroupByName(const Node& parent, std::map<std::string, std::vector<Node*>>& byName) {
    for (const auto& child : parent.ChildNodes()) {
        if (!child->Name().empty()) byName[child->Name()].push_back(child.get());
        GroupByName(*child, byName);
    }
}

}  // namespace

TIDE_COMPONENT(UIManifest);

Ref<Node> UIManifest::GetUIElement(std::string_view name) const {
    if (const auto found = m_runtimeDic.find(name); found != m_runtimeDic.end()) return found->second;
    // An empty name gives null without a warning.
    if (!name.empty()) OrvexLog::Warning(fmt::format("Not found ui element : {}", name));
    return nullptr;
}

Ref<Component> UIManifest::GetUIComponent(std::string_view name, std::string_view typeName) const {
    const Ref<Node> element = GetUIElement(name);
    if (!element) return nullptr;
    for (const auto& component : element->Components()) {
        const Component& candidate = *component;
        // The typeid of a reference gives the object's actual class, so only that exact class name
        // matches; the name of a base class finds nothing.
        if (TypeName(typeid(candidate)) == typeName) return *component;
    }
    WarnMissingComponent(name, typeName);
    return nullptr;
}

Ref<Node> UIManifest::CloneAttachPrefab(std::string_view name) const {
    for (const Asset<Template>& attached : m_attachPrefabs) {
        if (attached && attached->Name() == name) return attached->Instantiate();
    }
    OrvexLog::Warning(fmt::format("Not found attach prefab : {}", name));
    return nullptr;
}

void UIManifest::Describe(Fields& fields) {
    fields("element", m_elements);
    fields("attached", m_attachPrefabs);
}

void UIManifest::Element::Describe(Fields& fields) {
    fields("name", name);
    fields("node", node);
}

void UIManifest::OnRead() {
    std::map<std::string, std::vector<Node*>> byName;
    GroupByName(GetNode(), byName);
    std::map<std::string, int> chosen;
    for (const Element& element : m_elements) {
        if (++chosen[element.name] > 1)
            throw std::runtime_error("the element \"" + element.name + "\" is listed twice");
    }
    for (const auto& [name, nodes] : byName) {
        // With two nodes named "Icon" and one named "Price", only "Price" is added. A listed name
        // keeps the node that the layout chose, even if it occurs once.
        if (nodes.size() == 1 && !chosen.contains(name)) m_elements.push_back({name, nodes.front()});
    }
}

void UIManifest::OnAwake() {
    for (const Element& element : m_elements) m_runtimeDic.emplace(element.name, element.node);
}

void UIManifest::WarnMissingComponent(std::string_view name, std::string_view typeName) {
    OrvexLog::Warning(fmt::format("Not found ui component : {}, {}", name, typeName));
}

}  // namespace tide

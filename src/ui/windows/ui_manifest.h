#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace tide {

class Template;

/// On the root of every window's layout: its elements by name. A name that occurs once in the layout is registered by
/// itself. One that occurs more often is not, unless the layout says which is meant:
/// `<element name="Icon" node="Header/Icon"/>`.
class UIManifest final : public Component {
public:
    /// Null, with a warning, for a name that is not registered.
    Ref<Node> GetUIElement(std::string_view name) const;
    /// Null, with a warning, when the element or its component is missing.
    template <class T>
    Ref<T> GetUIComponent(std::string_view name) const {
        const Ref<Node> element = GetUIElement(name);
        const Ref<T> component = element ? element->Get<T>() : nullptr;
        if (element && !component) WarnMissingComponent(name, TypeName(typeid(T)));
        return component;
    }
    Ref<Component> GetUIComponent(std::string_view name, std::string_view typeName) const;
    /// A new copy of the attached template of that name; null, with a warning, when there is none.
    Ref<Node> CloneAttachPrefab(std::string_view name) const;

    void Describe(Fields& fields) override;

private:
    struct Element {
        std::string name;
        Ref<Node> node;

        void Describe(Fields& fields);
    };

    void OnRead() override;
    void OnAwake() override;
    static void WarnMissingComponent(std::string_view name, std::string_view typeName);

    std::vector<Element> m_elements;
    std::vector<Asset<Template>> m_attachPrefabs;
    std::map<std::string, Ref<Node>, std::less<>> m_runtimeDic;
};

}  // namespace tide

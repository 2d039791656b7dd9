/*
 * Keeps the registered window classes in one registry, searched by name or by C++ type. The type
 * index points into the name map, which owns the records.
 */
#include "ui/windows/window_class.h"

#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/object.h"

namespace tide {
namespace {

struct Registry {
    std::map<std::string_view, WindowClass> byName;
    std::unordered_map<std::type_index, const WindowClass*> byType;
};

// Built on the first call, so classes can register during static initialisation in whatever order
// their source files run.
Registry& Classes() {
    static Registry registry;
    return registry;
}

}  // namespace

const WindowClass& WindowClass::Of(const std::type_info& type) {
    const auto found = Classes().byType.find(type);
    if (found == Classes().byType.end()) {
        throw std::logic_error("Window " + TypeName(type) + " not found WindowAttribute attribute.");
    }
    return *found->second;
}

const WindowClass* WindowClass::Named(std::string_view name) {
    const auto found = Classes().byName.find(name);
    return found == Classes().byName.end() ? nullptr : &found->second;
}

std::vector<const WindowClass*> WindowClass::All() {
    std::vector<const WindowClass*> all;
    for (const auto& [name, windowClass] : Classes().byName) all.push_back(&windowClass);
    return all;
}

bool WindowClass::Register(const WindowClass& windowClass) {
    // A name already taken keeps its first record and gives false. Map entries do not move when
    // others are added, so the pointer in byType stays valid.
    const auto [entry, isNew] = Classes().byName.emplace(windowClass.name, windowClass);
    Classes().byType.emplace(*windowClass.type, &entry->second);
    return isNew;
}

}  // namespace tide

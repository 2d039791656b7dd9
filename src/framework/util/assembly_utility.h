#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

/// Classes that can be found by their parent or marker without being named. A class enters the list of a code module
/// by one line in its source file:
///
///     TIDE_REGISTER(AssemblyUtility::Declare<Crab, Creature>("Game", Catchable{}));
namespace tide::AssemblyUtility {

struct DeclaredType {
    std::string name;
    std::vector<std::type_index> parents;
    /// The marker that the class was declared with, if any.
    std::any attribute;
    std::unique_ptr<Object> (*create)();
};

using Types = std::vector<const DeclaredType*>;

bool Add(std::string_view module, DeclaredType type);

template <std::derived_from<Object> T, class... Parents>
bool Declare(std::string_view module, std::any attribute = {}) {
    static_assert((std::is_base_of_v<Parents, T> && ...));
    const auto create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    return Add(module, {TypeName(typeid(T)), {typeid(Parents)...}, std::move(attribute), create});
}

/// A module without classes gives a warning.
Types GetTypes(std::string_view module);
Types GetAssignableTypes(std::string_view module, const std::type_info& parent);
Types GetAttributeTypes(std::string_view module, const std::type_info& marker);
/// With `checkError`, a marked class that does not derive from the parent throws rather than being passed over.
Types GetAssignableAttributeTypes(std::string_view module, const std::type_info& parent, const std::type_info& marker,
                                  bool checkError = true);

}  // namespace tide::AssemblyUtility

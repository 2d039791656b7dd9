/*
 * Keeps one table of declared classes for the whole program, grouped by module name, and answers
 * queries by filtering it. The narrower queries start from GetTypes and drop what does not fit, so
 * their results keep its sorting by name. The pointers handed out lead into the table itself,
 * whose entries stay where they are as others are added.
 */
#include "framework/util/assembly_utility.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/module/orvex_log.h"

namespace tide::AssemblyUtility {
namespace {

/// Filled before `main` and constant from then on.
auto& Declared() {
    // Built on the first call, so that declarations made during static initialisation can fill it
    // whatever the order of the source files.
    static std::multimap<std::string, DeclaredType, std::less<>> declared;
    return declared;
}

// Looks only at the parents listed in the declaration: an ancestor left out there is not found.
bool Derives(const DeclaredType& type, const std::type_info& parent) {
    return std::ranges::count(type.parents, std::type_index(parent)) > 0;
}

}  // namespace

bool Add(std::string_view module, DeclaredType type) {
    Declared().emplace(module, std::move(type));
    return true;
}

Types GetTypes(std::string_view module) {
    Types types;
    for (auto [entry, end] = Declared().equal_range(module); entry != end; ++entry) types.push_back(&entry->second);
    if (types.empty()) OrvexLog::Warning(fmt::format("Not found assembly : {}", module));
    // The order of declaration is the linker's, and nothing to rely on.
    std::ranges::sort(types, {}, &DeclaredType::name);
    return types;
}

Types GetAssignableTypes(std::string_view module, const std::type_info& parent) {
    Types types = GetTypes(module);
    std::erase_if(types, [&](const DeclaredType* type) { return !Derives(*type, parent); });
    return types;
}

Types GetAttributeTypes(std::string_view module, const std::type_info& marker) {
    Types types = GetTypes(module);
    // An entry without a marker holds an empty std::any, whose type is void, so a real marker
    // passes it over.
    std::erase_if(types, [&](const DeclaredType* type) { return type->attribute.type() != marker; });
    return types;
}

Types GetAssignableAttributeTypes(std::string_view module, const std::type_info& parent, const std::type_info& marker,
                                  bool checkError) {
    Types types;
    for (const DeclaredType* type : GetAttributeTypes(module, marker)) {
        if (Derives(*type, parent)) {
            types.push_back(type);
        } else if (checkError) {
            throw std::logic_error(fmt::format("class {} must inherit from {}.", type->name, TypeName(parent)));
        }
    }
    return types;
}

}  // namespace tide::AssemblyUtility

#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/node.h"

namespace tide {
namespace detail {

Node& RequireBelow(const Node& top, std::string_view path);
[[noreturn]] void ThrowMissingComponent(const Node& node, const std::type_info& type);

}  // namespace detail

/// The node itself, or its component `T`; throws when it has none.
template <class T>
Ref<T> Require(Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
        return node;
    } else {
        const Ref<T> component = node.Get<T>();
        if (!component) detail::ThrowMissingComponent(node, typeid(T));
        return component;
    }
}

/// What the code needs of an authored tree: the nearest node of that name below `top`, or its component `T`. In
/// "Price/Label" each name is looked for below the one before. Throws when it is missing, naming the place.
template <class T = Node>
Ref<T> FindIn(const Node& top, std::string_view path) {
    return Require<T>(detail::RequireBelow(top, path));
}

}  // namespace tide

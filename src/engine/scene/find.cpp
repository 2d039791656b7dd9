/*
 * Resolves a path by recursion, one name per call, and turns a miss into an exception with its
 * place.
 */
#include "engine/scene/find.h"

#include <stdexcept>

#include <fmt/format.h>

namespace tide {

Node& detail::RequireBelow(const Node& top, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Ref<Node> found = top.FindDescendant(name);
    // Deeper in the recursion `top` is the last match, so the message shows how far the path led.
    if (!found) throw std::runtime_error(fmt::format("there is no \"{}\" in \"{}\"", name, top.Path()));
    return slash == path.npos ? *found : RequireBelow(*found, path.substr(slash + 1));
}

void detail::ThrowMissingComponent(const Node& node, const std::type_info& type) {
    throw std::runtime_error(fmt::format("\"{}\" has no {}", node.Path(), TypeName(type)));
}

}  // namespace tide

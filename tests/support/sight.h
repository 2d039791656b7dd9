#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/node.h"

// What a person would see of a node, worked out without drawing. Whatever lies in front of it is not considered.
namespace tide {

/// The part of the screen that the node takes up, or its first visible child if it has no extent itself. Nothing when
/// it is inactive, faded out, clipped away or off screen.
std::optional<Box2> VisibleBox(const Node& node);

/// The node's own text without markup; empty when it shows none.
std::string ShownText(const Node& node);
/// The texts that are shown on the node and below it.
std::vector<std::string> ShownTexts(const Node& node);

}  // namespace tide

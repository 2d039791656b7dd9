#pragma once

#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/node.h"

// What the screen offers to a finger, read from the node tree as the pointer routing sees it.
namespace tide {

/// A control that takes a press, click, drag or wheel, or a collider that a tap reaches, with the point where a tap
/// reaches it.
struct LiveControl {
    Ref<Node> node;
    Vec2 point{};
    bool isTextField = false;
    bool drags = false;
};

/// Every control that a tap would reach now, in the order of the tree.
std::vector<LiveControl> LiveControls();

/// Whether the node's name says that it closes, confirms or leaves what is in front: what a person tries first when
/// they want to get back.
bool LooksLikeAWayOut(std::string_view name);

}  // namespace tide

#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

namespace tide {

class Player;

/// The rules, the window root and the guide, with no boot and no procedure that would open windows of its own. For a
/// player that was made with `{.scene = ""}`; `prepare` may change rows, as for `StartRules`.
void StartShell(Player& player, const std::function<void()>& prepare = {});

/// Puts a tree, written in the plain XML form, on the windows' canvas, and lets it start.
Ref<Node> ShowOnDesktop(Player& player, std::string_view xml);

}  // namespace tide

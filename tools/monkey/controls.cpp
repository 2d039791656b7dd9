#include "monkey/controls.h"

#include <algorithm>
#include <array>

#include "engine/canvas/control.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/text/text_field.h"
#include "support/target.h"

namespace tide {
namespace {

bool TakesInput(const Component& component) {
    if (const auto* control = dynamic_cast<const Control*>(&component); control && !control->IsInteractable()) {
        return false;
    }
    return component.IsRunning() &&
           (dynamic_cast<const ClickHandler*>(&component) || dynamic_cast<const PressHandler*>(&component) ||
            dynamic_cast<const DragHandler*>(&component) || dynamic_cast<const WheelHandler*>(&component) ||
            dynamic_cast<const Collider*>(&component));
}

void Collect(Node& node, std::vector<LiveControl>& controls) {
    if (!node.IsActiveInTree() || node.IsDoomed()) return;
    const bool takesInput = std::ranges::any_of(node.Components(), [](const auto& c) { return TakesInput(*c); });
    if (takesInput) {
        const Target target{Ref<Node>(node)};
        if (target.IsReachable()) {
            const bool drags = std::ranges::any_of(node.Components(), [](const auto& c) {
                return c->IsRunning() && dynamic_cast<const DragHandler*>(c.get());
            });
            controls.push_back({.node = node,
                                .point = target.ReachablePoint(),
                                .isTextField = bool(node.GetOrNull<TextField>()),
                                .drags = drags});
        }
    }
    for (const auto& child : node.ChildNodes()) Collect(*child, controls);
}

}  // namespace

std::vector<LiveControl> LiveControls() {
    std::vector<LiveControl> controls;
    for (const Ref<Node>& top : Scene::AllTopNodes()) Collect(*top, controls);
    return controls;
}

bool LooksLikeAWayOut(std::string_view name) {
    static constexpr std::array kWords{"Close",   "close", "Back",   "Return", "Exit",     "exit", "OK",  "Ok",
                                       "Confirm", "Claim", "Cancel", "Skip",   "Continue", "Sure", "Got", "Pack"};
    if (name.starts_with("Background") || name.starts_with("BackGround") || name.starts_with("Backdrop") ||
        name.starts_with("BackWall")) {
        return false;
    }
    return std::ranges::any_of(kWords, [&](std::string_view word) { return name.find(word) != name.npos; });
}

}  // namespace tide

#include "monkey/controls.h"

#include <algorithm>
#include <array>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include "engine/canvas/control.h"
#include "engine/input/hits.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/text/text_field.h"
#include "support/sight.h"

namespace tide {
namespace {

/// What a kind of component does with input. Worked out once for each class: casting every component of the tree on
/// every input would cost more than the game's own frames.
struct Kind {
    bool takesInput = false;
    bool drags = false;
    bool isControl = false;
};

const Kind& KindOf(const Component& component) {
    static std::unordered_map<std::type_index, Kind> kinds;
    const auto [entry, added] = kinds.try_emplace(typeid(component));
    if (added) {
        entry->second.drags = dynamic_cast<const DragHandler*>(&component) != nullptr;
        entry->second.isControl = dynamic_cast<const Control*>(&component) != nullptr;
        entry->second.takesInput = entry->second.drags || dynamic_cast<const ClickHandler*>(&component) ||
                                   dynamic_cast<const PressHandler*>(&component) ||
                                   dynamic_cast<const WheelHandler*>(&component) ||
                                   dynamic_cast<const Collider*>(&component);
    }
    return entry->second;
}

bool TakesInput(const Component& component) {
    const Kind& kind = KindOf(component);
    if (!kind.takesInput || !component.IsRunning()) return false;
    return !kind.isControl || dynamic_cast<const Control&>(component).IsInteractable();
}

/// A point where a tap reaches the node: its middle, or else one of eight around it. Coarser than the test player's
/// search, which is too slow to run over the whole tree at every input.
std::optional<Vec2> Reach(const Node& node) {
    const std::optional<Box2> box = VisibleBox(node);
    if (!box) return std::nullopt;
    for (const Vec2& step : {Vec2(0, 0), Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(0, 1), Vec2(0, -1),
                             Vec2(1, 0), Vec2(-1, 0)}) {
        const Vec2 point = box->Center() + box->Size() * step / 3.0f;
        if (const Ref<Node> hit = TopHitAt(point).node; hit && hit->IsWithin(node)) return point;
    }
    return std::nullopt;
}

void Collect(Node& node, std::vector<LiveControl>& controls) {
    if (!node.IsActiveInTree() || node.IsDoomed()) return;
    const bool takesInput = std::ranges::any_of(node.Components(), [](const auto& c) { return TakesInput(*c); });
    if (takesInput) {
        if (const std::optional<Vec2> point = Reach(node)) {
            const bool drags = std::ranges::any_of(node.Components(),
                                                   [](const auto& c) { return c->IsRunning() && KindOf(*c).drags; });
            controls.push_back(
                {.node = node, .point = *point, .isTextField = bool(node.GetOrNull<TextField>()), .drags = drags});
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
    // "Disconnected" quits a start that waits in vain, and "Retry" logs in again.
    static constexpr std::array kWords{"Close",    "close", "Back",    "Return", "Exit",   "exit",
                                       "OK",       "Ok",    "Confirm", "Claim",  "Cancel", "Skip",
                                       "Continue", "Sure",  "Got",     "Pack",   "Retry",  "Disconnected"};
    if (name.starts_with("Background") || name.starts_with("BackGround") || name.starts_with("Backdrop") ||
        name.starts_with("BackWall")) {
        return false;
    }
    return std::ranges::any_of(kWords, [&](std::string_view word) { return name.find(word) != name.npos; });
}

}  // namespace tide

#include "engine/input/pointers.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/guard.h"
#include "engine/input/hits.h"
#include "engine/input/input.h"
#include "platform/display.h"
#include "platform/slot.h"

namespace tide::Pointers {
namespace {

/// How far a pointer moves before it drags, as a share of the screen's height.
constexpr float kDragThreshold = 0.011f;
/// The pointer of `Tap`, which no device has.
constexpr int kSyntheticPointer = -1;

/// What one pointer is involved with.
struct Track {
    /// The node under it and all that node's ancestors.
    std::vector<Ref<Node>> hovered;
    Ref<Node> pressed;
    Ref<Node> clickable;
    Ref<Node> draggable;
    bool dragging = false;
};

struct State {
    /// Never erased from, so a track stays put whatever a handler does; pointer ids are few.
    std::map<int, Track> tracks;
    Vec2 mousePosition{};
};

Slot<State> g_pointers;

template <class Handler>
Handler* AsRunning(Component* component) {
    return component && component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The node or its nearest ancestor with a running handler of any of these kinds.
template <class... Handlers>
Ref<Node> TargetOf(Node* node) {
    for (; node; node = node->ParentNode()) {
        for (const auto& component : node->Components()) {
            if ((AsRunning<Handlers>(component.get()) || ...)) return node;
        }
    }
    return nullptr;
}

template <class Handler>
void Send(const Ref<Node>& target, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
    if (!target || target->IsDoomed()) return;
    // Chosen first, so that each is told even when an earlier one hides the node.
    std::vector<std::pair<Ref<Component>, Handler*>> handlers;
    for (const auto& component : target->Components()) {
        if (Handler* handler = AsRunning<Handler>(component.get())) handlers.emplace_back(component.get(), handler);
    }
    for (const auto& entry : handlers) {
        if (entry.first) Guarded("pointer handler", [&] { (entry.second->*handle)(event); });
    }
}

PointerEvent EventOf(const Touch& touch) {
    const PointerHit hit = TopHitAt(touch.position);
    return {.pointer = touch.pointer,
            .position = touch.position,
            .delta = touch.delta,
            .pressPosition = touch.pressPosition,
            .hit = hit.node,
            .hitPoint = hit.point};
}

void Hover(Track& track, Node* over, const PointerEvent& event) {
    std::vector<Ref<Node>> now;
    for (; over; over = over->ParentNode()) now.emplace_back(over);
    const std::vector<Ref<Node>> before = std::exchange(track.hovered, now);
    for (const Ref<Node>& node : before) {
        if (std::ranges::find(now, node) == now.end()) Send(node, &HoverHandler::OnPointerExit, event);
    }
    for (const Ref<Node>& node : now) {
        if (std::ranges::find(before, node) == before.end()) Send(node, &HoverHandler::OnPointerEnter, event);
    }
}

void Press(Track& track, const PointerEvent& event) {
    Node* hit = event.hit.Get();
    Hover(track, hit, event);
    track.pressed = TargetOf<PressHandler, ClickHandler>(hit);
    track.clickable = TargetOf<ClickHandler>(hit);
    track.draggable = TargetOf<DragHandler>(hit);
    track.dragging = false;
    Send(track.pressed, &PressHandler::OnPointerDown, event);
    Send(track.draggable, &DragHandler::OnDragPossible, event);
}

void Move(Track& track, PointerEvent event) {
    Hover(track, event.hit.Get(), event);
    if (!track.draggable) return;
    if (!track.dragging) {
        // The first step counts from the press, so what is dragged stays under the finger.
        event.delta = event.position - event.pressPosition;
        if (glm::length(event.delta) < kDragThreshold * static_cast<float>(Display::Size().y)) return;
        track.dragging = true;
        track.clickable = nullptr;
        if (track.pressed != track.draggable) Send(std::exchange(track.pressed, {}), &PressHandler::OnPointerUp, event);
        Send(track.draggable, &DragHandler::OnBeginDrag, event);
    }
    Send(track.draggable, &DragHandler::OnDrag, event);
}

void Release(Track& track, const PointerEvent& event) {
    const bool stillOver = track.clickable == TargetOf<ClickHandler>(event.hit.Get());
    Send(std::exchange(track.pressed, {}), &PressHandler::OnPointerUp, event);
    const Ref<Node> clickable = std::exchange(track.clickable, {});
    if (stillOver) Send(clickable, &ClickHandler::OnPointerClick, event);
    const Ref<Node> draggable = std::exchange(track.draggable, {});
    if (std::exchange(track.dragging, false)) Send(draggable, &DragHandler::OnEndDrag, event);
    if (event.pointer != kMousePointer) Hover(track, nullptr, event);
}

void RouteTouch(const Touch& touch) {
    if (touch.phase == Touch::Phase::Still) return;
    Track& track = g_pointers->tracks[touch.pointer];
    if (touch.phase == Touch::Phase::Began) {
        Touch atPress = touch;
        atPress.position = touch.pressPosition;
        atPress.delta = {};
        Press(track, EventOf(atPress));
    }
    if (touch.delta != Vec2(0)) Move(track, EventOf(touch));
    if (touch.phase == Touch::Phase::Ended) Release(track, EventOf(touch));
}

/// The mouse also hovers and turns its wheel while it is not pressed.
void RouteLooseMouse() {
    const Vec2 position = Input::PointerPosition();
    const bool moved = std::exchange(g_pointers->mousePosition, position) != position && Input::Touches().empty();
    const float wheel = Input::Wheel();
    if (!moved && wheel == 0) return;
    PointerEvent event = EventOf({.position = position});
    event.wheel = wheel;
    if (moved) Hover(g_pointers->tracks[kMousePointer], event.hit.Get(), event);
    if (wheel != 0) Send(TargetOf<WheelHandler>(event.hit.Get()), &WheelHandler::OnWheel, event);
}

}  // namespace

void Route() {
    for (const Touch& touch : Input::Touches()) RouteTouch(touch);
    RouteLooseMouse();
}

void CancelClick(int pointer) {
    g_pointers->tracks[pointer].clickable = nullptr;
}

Ref<Node> ClickTargetOf(Node& node) {
    return node.IsDoomed() ? nullptr : TargetOf<ClickHandler>(&node);
}

bool Click(Node& node, const PointerEvent& event) {
    const Ref<Node> target = ClickTargetOf(node);
    Send(target, &ClickHandler::OnPointerClick, event);
    return bool(target);
}

bool ClickBeneath(const Node& above, const PointerEvent& event) {
    const std::vector<PointerHit> hits = HitsAt(event.position);
    const auto isAbove = [&](const PointerHit& hit) { return hit.node->IsWithin(above); };
    // Starting from its own hit keeps two such nodes from passing one click back and forth.
    const auto own = std::ranges::find_if(hits, isAbove);
    const auto beneath = std::find_if_not(own == hits.end() ? hits.begin() : own, hits.end(), isAbove);
    if (beneath == hits.end()) return false;
    PointerEvent passed = event;
    passed.hit = beneath->node;
    passed.hitPoint = beneath->point;
    return Click(*beneath->node, passed);
}

void Tap(Vec2 screenPosition) {
    const Touch touch{.pointer = kSyntheticPointer, .position = screenPosition, .pressPosition = screenPosition};
    Track& track = g_pointers->tracks[kSyntheticPointer];
    Press(track, EventOf(touch));
    Release(track, EventOf(touch));
}

}  // namespace tide::Pointers

/*
 * Turns the queued platform events into the touches, wheel and keys of one frame. `BeginFrame`
 * retires ended touches, resets the per-frame values and applies waiting events in order until one
 * must be held back. The queries then read that state, which stays the same until the next
 * `BeginFrame`.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "platform/slot.h"

namespace tide::Input {
namespace {

using Kind = InputEvent::Kind;
using Phase = Touch::Phase;

struct State {
    std::deque<InputEvent> waiting;
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    Vec2 lastPosition{};
    float wheel = 0;
};

Slot<State> g_input;

Touch* FindTouch(int pointer) {
    const auto found = std::ranges::find(g_input->touches, pointer, &Touch::pointer);
    return found == g_input->touches.end() ? nullptr : &*found;
}

/// A touch has one phase a frame, so an event that would hide its start or its end waits for the next.
bool MustWait(const InputEvent& event) {
    // A press and release queued together take three frames: the first applies the press and holds
    // the release, the second turns the touch `Still` and then `Ended`, the third removes it.
    const Touch* touch = FindTouch(event.pointer);
    if (!touch) return false;
    return (event.kind == Kind::PointerUp && touch->phase == Phase::Began) ||
           (event.kind == Kind::PointerDown && touch->phase == Phase::Ended);
}

void ApplyPointer(const InputEvent& event) {
    g_input->lastPosition = event.position;
    Touch* touch = FindTouch(event.pointer);
    if (!touch) {
        // A move without a touch, as of a mouse with no button down, only updates the last
        // position.
        if (event.kind != Kind::PointerDown) return;
        g_input->touches.push_back(
            {.pointer = event.pointer, .position = event.position, .pressPosition = event.position});
        return;
    }
    if (touch->phase == Phase::Ended) return;
    // Moves within a frame add up: going from x 10 to 13 to 15 gives a delta of 5.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (event.kind == Kind::PointerUp) {
        touch->phase = Phase::Ended;
    } else if (touch->phase == Phase::Still && touch->delta != Vec2(0)) {
        // Only a `Still` touch gets here: one that began in this frame keeps `Began` although it
        // moved, so that the press is not missed.
        touch->phase = Phase::Moved;
    }
}

void Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp: ApplyPointer(event); break;
        case Kind::Wheel:
            g_input->lastPosition = event.position;
            g_input->wheel += event.wheel;
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
        case Kind::Text:
        case Kind::Composition: break;
    }
}

bool OldestTouchIs(Phase phase) {
    return !Touches().empty() && Touches().front().phase == phase;
}

}  // namespace

void BeginFrame() {
    State& state = *g_input;
    state.events.clear();
    state.wheel = 0;
    // This must come before the phases are reset, or ended touches would live on as `Still`.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == Phase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = Phase::Still;
        touch.delta = {};
    }

    for (InputEvent& event : InputQueue::Take()) state.waiting.push_back(std::move(event));
    // One held event stops all those behind it, keys and other pointers too, which keeps the order
    // of the queue.
    while (!state.waiting.empty() && !MustWait(state.waiting.front())) {
        Apply(state.waiting.front());
        state.events.push_back(std::move(state.waiting.front()));
        state.waiting.pop_front();
    }
}

std::span<const InputEvent> Events() {
    return g_input->events;
}

std::span<const Touch> Touches() {
    return g_input->touches;
}

bool PointerPressed() {
    return OldestTouchIs(Phase::Began);
}

bool PointerHeld() {
    return !Touches().empty() && !PointerReleased();
}

bool PointerReleased() {
    return OldestTouchIs(Phase::Ended);
}

Vec2 PointerPosition() {
    return Touches().empty() ? g_input->lastPosition : Touches().front().position;
}

float Wheel() {
    return g_input->wheel;
}

bool KeyPressed(Key key) {
    // Auto-repeats do not count. A key that goes down and up within one frame answers true to both
    // queries.
    return std::ranges::any_of(Events(), [key](const InputEvent& event) {
        return event.kind == Kind::KeyDown && event.key == key && !event.repeat;
    });
}

bool KeyReleased(Key key) {
    return std::ranges::any_of(
        Events(), [key](const InputEvent& event) { return event.kind == Kind::KeyUp && event.key == key; });
}

}  // namespace tide::Input

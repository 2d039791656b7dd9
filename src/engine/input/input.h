#pragma once

#include <span>

#include "engine/core/maths.h"
#include "platform/input.h"

namespace tide {

/// A finger on the screen, or the mouse while its button is down. Positions are screen pixels, y up.
struct Touch {
    /// A touch is `Began` for exactly one frame and `Ended` for exactly one later frame, however quick the tap.
    enum class Phase { Began, Moved, Still, Ended };

    int pointer = kMousePointer;
    Phase phase = Phase::Began;
    Vec2 position{};
    /// The movement during this frame.
    Vec2 delta{};
    Vec2 pressPosition{};
};

/// What the player is doing in this frame, for code that polls rather than waits for pointer events.
namespace Input {

/// Takes this frame's share of the input queue. The frame calls this first.
void BeginFrame();

/// This frame's raw events, in order.
std::span<const InputEvent> Events();

/// Oldest first.
std::span<const Touch> Touches();

/// Whether the oldest touch began in this frame, is down (also in that frame), or ended in this frame.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
/// Where the oldest touch is; without one, where a pointer or the wheel was last seen.
Vec2 PointerPosition();

/// Notches turned in this frame; positive away from the player.
float Wheel();

bool KeyPressed(Key key);
bool KeyReleased(Key key);

}  // namespace Input
}  // namespace tide

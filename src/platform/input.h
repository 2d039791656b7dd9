#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace tide {

/// The keys that something listens to; all the rest are `Other`.
// clang-format off
enum class Key {
    Other, Escape, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z
};
// clang-format on

/// The pointer id of the mouse's left button. Fingers take the lowest free id from 1 up.
constexpr int kMousePointer = 0;

/// One thing the player did.
struct InputEvent {
    enum class Kind {
        PointerDown,
        /// The mouse also moves while it is not pressed.
        PointerMove,
        PointerUp,
        Wheel,
        /// Comes again, with `repeat`, while the key is held.
        KeyDown,
        KeyUp,
        /// Finished text, typed or chosen in an input method.
        Text,
        /// The input method's unfinished text, which replaces the previous one; empty when it ends.
        Composition,
    };

    Kind kind = Kind::PointerMove;
    int pointer = kMousePointer;
    /// Of a pointer or the wheel: screen pixels from the bottom left corner, y up.
    glm::vec2 position{};
    /// Notches; positive away from the player.
    float wheel = 0;
    Key key = Key::Other;
    bool repeat = false;
    bool control = false;
    std::string text;
};

/// The one way in for input. The window and the test player post; the engine takes, once a frame.
namespace InputQueue {

void Post(InputEvent event);
/// Everything posted since the last call, oldest first.
std::vector<InputEvent> Take();

}  // namespace InputQueue
}  // namespace tide

#pragma once

#include <cstdint>
#include <map>

#include <glm/vec2.hpp>

#include "platform/input.h"

union SDL_Event;

namespace tide {

/// Turns the window's mouse, finger and key events into the game's, and posts them.
class WindowInput {
public:
    /// The window's size is given in its own points and in pixels, which differ on a dense display.
    void Translate(const SDL_Event& event, glm::vec2 points, glm::vec2 pixels);

private:
    void PostMouse(InputEvent::Kind kind, glm::vec2 position);
    void PostFinger(InputEvent::Kind kind, std::int64_t finger, glm::vec2 position);

    glm::vec2 m_mouse{};
    /// The pointer id of each finger that is down.
    std::map<std::int64_t, int> m_fingers;
};

}  // namespace tide

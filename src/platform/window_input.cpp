/*
 * Turns SDL window events into the game's input events and posts them to the input queue.
 * Positions become pixels counted from the bottom left, and mouse and fingers both end as pointer
 * events, told apart by pointer id. The last mouse position and the ids of the fingers that are
 * down carry over between calls, so events must arrive in order at the same object.
 */
#include "platform/window_input.h"

#include <algorithm>

#include <SDL.h>

namespace tide {
namespace {

using Kind = InputEvent::Kind;

Key KeyOf(SDL_Keycode code) {
    // Relies on the letters of `Key` following A without gaps, as SDL's do: SDLK_c lies 2 past
    // SDLK_a and becomes A + 2.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return Key::Other;
    }
}

void PostKey(Kind kind, const SDL_KeyboardEvent& event) {
    InputQueue::Post({.kind = kind,
                      .key = KeyOf(event.keysym.sym),
                      .repeat = event.repeat != 0,
                      .control = (event.keysym.mod & KMOD_CTRL) != 0});
}

}  // namespace

void WindowInput::Translate(const SDL_Event& event, glm::vec2 points, glm::vec2 pixels) {
    // Takes shares of the window measured from the top left, and flips y so that it grows upwards.
    const auto fromShare = [&](float x, float y) { return glm::vec2(x, 1 - y) * pixels; };
    const auto fromPoints = [&](int x, int y) {
        // The half aims at the middle of a point. With 800x600 points and 1600x1200 pixels, a
        // click at (0, 0) lands on (1, 1199).
        const glm::vec2 share = (glm::vec2(x, y) + 0.5f) / points;
        return fromShare(share.x, share.y);
    };
    const auto postFinger = [&](Kind kind) {
        PostFinger(kind, event.tfinger.fingerId, fromShare(event.tfinger.x, event.tfinger.y));
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: PostMouse(Kind::PointerMove, fromPoints(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            PostMouse(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                      fromPoints(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            // Uses the position kept from the last mouse event.
            InputQueue::Post({.kind = Kind::Wheel, .position = m_mouse, .wheel = event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN: postFinger(Kind::PointerDown); break;
        case SDL_FINGERMOTION: postFinger(Kind::PointerMove); break;
        case SDL_FINGERUP: postFinger(Kind::PointerUp); break;
        case SDL_KEYDOWN: PostKey(Kind::KeyDown, event.key); break;
        case SDL_KEYUP: PostKey(Kind::KeyUp, event.key); break;
        case SDL_TEXTINPUT: InputQueue::Post({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_TEXTEDITING: InputQueue::Post({.kind = Kind::Composition, .text = event.edit.text}); break;
        default: break;
    }
}

void WindowInput::PostMouse(Kind kind, glm::vec2 position) {
    m_mouse = position;
    InputQueue::Post({.kind = kind, .position = position});
}

void WindowInput::PostFinger(Kind kind, std::int64_t finger, glm::vec2 position) {
    if (kind == Kind::PointerDown) {
        // Takes the lowest free id: while 1 and 3 past the mouse's are in use, a new finger gets 2
        // past it.
        int pointer = kMousePointer + 1;
        while (std::ranges::any_of(m_fingers, [&](const auto& entry) { return entry.second == pointer; })) ++pointer;
        m_fingers.emplace(finger, pointer);
    }
    const auto found = m_fingers.find(finger);
    // A finger without a recorded press has no id, so its moves and release are dropped.
    if (found == m_fingers.end()) return;
    InputQueue::Post({.kind = kind, .pointer = found->second, .position = position});
    // The id is freed after the release has been posted with it.
    if (kind == Kind::PointerUp) m_fingers.erase(found);
}

}  // namespace tide

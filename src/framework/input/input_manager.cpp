/*
 * Hands pointer presses to the callback received at creation, as long as the cursor is enabled.
 */
#include "framework/input/input_manager.h"

#include <stdexcept>

#include "engine/input/input.h"

namespace tide {

void InputManager::OnCreate(const std::any& createParam) {
    // Given a pointer, `any_cast` returns null for an empty or differently typed parameter instead
    // of throwing.
    const auto* param = std::any_cast<CreateParameters>(&createParam);
    if (!param) throw std::invalid_argument("InputManager create param is invalid.");
    m_openCursor = param->OpenCursor;
}

void InputManager::OnUpdate() {
    if (m_bIsCursorEnabled && Input::PointerPressed()) m_openCursor(Vec3(Input::PointerPosition(), 0));
}

}  // namespace tide

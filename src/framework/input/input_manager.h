#pragma once

#include "engine/core/callback.h"
#include "engine/core/maths.h"
#include "framework/module/module_singleton.h"

namespace tide {

/// Shows the touch cursor wherever the player presses.
class InputManager final : public ModuleSingleton<InputManager> {
public:
    struct CreateParameters {
        /// Opens the cursor's window, `UICursor`, for a press at that screen position.
        Callback<Vec3> OpenCursor;
    };

    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;

    void EnableCursor(bool enabled) { m_bIsCursorEnabled = enabled; }

private:
    Callback<Vec3> m_openCursor;
    bool m_bIsCursorEnabled = true;
};

}  // namespace tide

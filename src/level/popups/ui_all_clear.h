#pragma once

#include "framework/time/timer.h"
#include "ui/windows/canvas_window.h"

namespace tide {

/// The banner over a level whose every find has been taken. Once its animation has played it ends the run, with the
/// HUD's word on the tasks; it waits while a choice of a special event is open or the task list is being explained, so
/// that neither is left behind over the next stage.
class UIAllClear final : public CanvasWindow {
public:
    void OnRefresh() override;
    void OnUpdate() override;

    /// Whether the end must wait.
    static bool IsHeld();

private:
    Timer m_timer = Timer::CreateOnceTimer(0);
    bool m_started = false;
    bool m_sent = false;
};

}  // namespace tide

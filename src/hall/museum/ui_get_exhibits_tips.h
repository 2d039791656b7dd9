#pragma once

#include "framework/time/timer.h"
#include "ui/windows/canvas_window.h"

namespace tide {

/// Tells, over a level, that a found exhibit is on its way to the hall. Its user data is the exhibit's object row.
/// After a while it lets the exhibit guide begin and closes by itself.
class UIGetExhibitsTips final : public CanvasWindow {
public:
    static constexpr float kShowSeconds = 6;

    void OnRefresh() override;
    void OnUpdate() override;

private:
    Timer m_timer = Timer::CreateOnceTimer(kShowSeconds);
};

}  // namespace tide

#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The announcements.
class UIAnnouncement final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide

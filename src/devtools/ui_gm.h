#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The developers' cheat panel.
class UIGM final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide

#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The settings.
class UISetting final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide

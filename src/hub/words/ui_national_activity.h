#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The word-collecting event.
class UINationalActivity final : public CanvasWindow {
public:
    void OnCreate() override;
};

}  // namespace tide

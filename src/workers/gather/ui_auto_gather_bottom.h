#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The strip at home that shows the gathering runs.
class UIAutoGatherBottom final : public CanvasWindow {};

}  // namespace tide

#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The weekend event's window.
class UIUniversalActivity final : public CanvasWindow {};

}  // namespace tide

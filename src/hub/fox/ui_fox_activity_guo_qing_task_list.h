#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The fox event's list of tasks.
class UIFoxActivityGuoQingTaskList final : public CanvasWindow {};

}  // namespace tide

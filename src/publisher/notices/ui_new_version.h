#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// Offers the newer version of the game that the remote configuration names.
class UINewVersion final : public CanvasWindow {};

}  // namespace tide

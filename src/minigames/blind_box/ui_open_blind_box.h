#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The blind-box window. It is opened with the box's `EntityPickupObject`, hides the HUD itself, and its leave button
/// sends `BattleEvent::ActionBossEvent`. The game itself comes with the other mini-games; so far only the class exists.
class UIOpenBlindBox final : public CanvasWindow {};

}  // namespace tide

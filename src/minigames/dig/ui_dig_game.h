#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The digging game. It is opened with the tapped `EntityPickupObject` and closes itself after sending either
/// `BattleEvent::ActionBossEvent` (the dig ended) or `BattleEvent::ActionExitEvent` (the player left). The game itself
/// comes with the other mini-games; so far only the class exists.
class UIDigGame final : public CanvasWindow {};

}  // namespace tide

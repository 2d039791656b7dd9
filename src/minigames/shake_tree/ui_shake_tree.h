#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The tree-shaking game. It is opened with the tapped tree's `EntityPickupObject`; leaving sends
/// `BattleEvent::ActionExitEvent`, and its result popups send `BattleEvent::ActionBossEvent`. The game itself comes
/// with the other mini-games; so far only the class exists.
class UIShakeTree final : public CanvasWindow {};

}  // namespace tide

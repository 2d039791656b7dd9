#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The tree-shaking game. Its user data is the tapped tree, a `Ref<EntityPickupObject>` (`MiniGameEntry::From`).
/// Leaving sends `BattleEvent::ActionExitEvent`, and its result popups send `BattleEvent::ActionBossEvent`. The game
/// comes with the other mini-games; so far only the class exists, for the pick-up's hand-over to open.
class UIShakeTree final : public CanvasWindow {};

}  // namespace tide

#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The blind-box window. Its user data is the box, a `Ref<EntityPickupObject>` (`MiniGameEntry::From`). It hides the
/// HUD itself, and its leave button sends `BattleEvent::ActionBossEvent`. The game comes with the other mini-games; so
/// far only the class exists, for the pick-up's hand-over to open.
class UIOpenBlindBox final : public CanvasWindow {};

}  // namespace tide

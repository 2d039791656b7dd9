#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The digging game. Its user data is the tapped object, a `Ref<EntityPickupObject>` (`MiniGameEntry::From`). It
/// closes itself after sending either `BattleEvent::ActionBossEvent` (the dig ended) or `BattleEvent::ActionExitEvent`
/// (the player left). The game comes with the other mini-games; so far only the class exists, for the pick-up's
/// hand-over to open.
class UIDigGame final : public CanvasWindow {};

}  // namespace tide

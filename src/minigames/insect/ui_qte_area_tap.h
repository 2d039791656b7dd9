#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The insect tap-timing game. Its user data is the tapped object, a `Ref<EntityPickupObject>` (`MiniGameEntry::From`).
/// It sends `BattleEvent::ActionBossEvent` when its game ends and stays open until the pick-up's hand-over closes it.
/// The game comes with the other mini-games; so far only the class exists, for the hand-over to open.
class UIQTEAreaTap final : public CanvasWindow {};

}  // namespace tide

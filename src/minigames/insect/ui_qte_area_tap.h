#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

/// The insect tap-timing game. It is opened with the tapped `EntityPickupObject`, sends `BattleEvent::ActionBossEvent`
/// when its game ends and stays open until the pick-up's performance closes it. The game itself comes with the other
/// mini-games; so far only the class exists.
class UIQTEAreaTap final : public CanvasWindow {};

}  // namespace tide

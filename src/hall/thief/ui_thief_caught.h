#pragma once

#include <memory>

#include "ui/windows/canvas_window.h"

namespace tide {

class MarketNPC;

/// Shows the thief whom the player has caught, and his loot.
class UIThiefCaught final : public CanvasWindow {
public:
    static void Open(const std::shared_ptr<MarketNPC>& /*thief*/) {}
};

/// The same for a thief whom the guard has caught.
class UIThiefCaughtByCop final : public CanvasWindow {
public:
    static void Open(const std::shared_ptr<MarketNPC>& /*thief*/) {}
};

}  // namespace tide

#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Lets the pointer hit the graphics of the canvas on its node, for as long as it is enabled. A nested canvas without
/// one follows the canvas round it.
class CanvasRayCaster final : public Component {};

}  // namespace tide

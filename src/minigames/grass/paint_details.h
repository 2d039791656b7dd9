#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Marks the node of a scene on which its grass was painted. It has no fields and does nothing; the game never asks
/// for it, and a scene may carry it or not.
class PaintDetails final : public Component {};

}  // namespace tide

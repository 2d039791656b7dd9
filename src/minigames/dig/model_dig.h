#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Marks the part of a buried object's model that is dug out; its vertices measure how much of it is uncovered.
class ModelDig final : public Component {};

/// Marks the part of a buried object's model that stays when a pull breaks it.
class DigKeepStem final : public Component {};

}  // namespace tide

#pragma once

#include <cstdint>

#include "engine/motion/tween.h"

namespace tide {

/// Makes the text count from one number to another, up or down, in whole numbers (rounded down) that end exactly on
/// `to`. The count stops when the text is destroyed.
Tween CountUp(Ref<Text> text, std::int64_t from, std::int64_t to, float seconds);

}  // namespace tide

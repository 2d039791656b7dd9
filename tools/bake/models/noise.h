#pragma once

#include <cstdint>

#include "engine/core/maths.h"

namespace tide {

/// A number in [-1, 1) that depends only on its arguments, so that a recipe bakes to the same model everywhere.
float Chance(std::uint32_t seed, std::uint32_t index);

/// Varies smoothly between -1 and 1, with about one hill to a unit.
float Noise(std::uint32_t seed, Vec3 point);

/// A seed for the part of that index.
std::uint32_t SubSeed(std::uint32_t seed, std::uint32_t index);

}  // namespace tide

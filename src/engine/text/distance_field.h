#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tide {

/// Turns an anti-aliased shape, with a blank rim, into its distance field of the same size: 128 on the shape's edge,
/// 255 at `reach` pixels inside and 0 as far outside. FreeType can do this too, but takes several milliseconds for a
/// Chinese character, which stalls every window that opens.
std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int reach);

}  // namespace tide

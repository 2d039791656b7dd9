#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// Packs straight-alpha RGBA pixels as runs and literals, premultiplying them. Our pictures are mostly flat colour, so
/// this is small, and it unpacks at the speed of a copy: a first draw never hitches on it.
std::string PackPixels(std::span<const std::uint8_t> rgba);

/// The premultiplied RGBA pixels. Throws unless `packed` holds exactly `count` of them.
std::vector<std::uint8_t> UnpackPixels(std::string_view packed, std::size_t count);

}  // namespace tide

#pragma once

#include <string>

namespace tide {

/// The pixels of one SVG or icon, before packing.
struct Picture {
    int width = 0;
    int height = 0;
    /// Four bytes a pixel (red, green, blue, straight alpha), the top row first.
    std::string rgba;
    /// Changes whenever the pixels do: an input for `Oven::Cached`.
    std::string digest;
};

}  // namespace tide

#pragma once

#include "engine/core/maths.h"

namespace tide {

/// The one vertex layout that all shaders read.
struct GpuVertex {
    Vec4 position;
    Vec2 uv;
    /// Premultiplied, so that an alpha of 0 adds light.
    Vec4 color;
    float edge = 0;
};

inline Vec4 Premultiplied(const Color& color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

}  // namespace tide

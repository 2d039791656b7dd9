#pragma once

#include <algorithm>

#include "engine/core/maths.h"

namespace tide {

/// The light of a scene: one sun, and what comes from all round. The defaults show level ground in its own colour.
struct Lighting {
    /// The way the sun shines.
    Vec3 direction = glm::normalize(Vec3(0.5f, -0.8f, -0.33f));
    Vec3 sun{0.47f, 0.45f, 0.39f};
    Vec3 ambient{0.6f, 0.62f, 0.67f};

    bool operator==(const Lighting&) const = default;

    /// The light wraps a little round the shape, which keeps shaded sides soft and still tells them apart.
    Vec3 On(Vec3 normal) const {
        constexpr float kWrap = 0.35f;
        return ambient + sun * std::max(0.0f, (kWrap - glm::dot(normal, direction)) / (1 + kWrap));
    }
};

}  // namespace tide

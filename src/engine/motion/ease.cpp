/*
 * Maps progress from 0 to 1 onto named curves. One table, indexed by the value of `Ease`, serves
 * both `ApplyEase` and `FindEase`. A family is written once as its "in" curve, and the templates
 * `Out` and `InOut` derive the others at compile time. `ApplyEase` answers for both ends itself,
 * so a curve need not hit them exactly.
 */
#include "engine/motion/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace tide {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

// Each family is given by its "in" form; the other two are mirror images of it.
using Shape = float (*)(float);

float Straight(float t) {
    return t;
}
float Held(float) {
    // The jump to 1 comes from `ApplyEase`, which does not ask the curve at the end.
    return 0;
}
float Sine(float t) {
    return 1 - std::cos(t * kHalfTurn / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float kPull = 1.70158f;  // overshoots by a tenth
    return t * t * ((kPull + 1) * t - kPull);
}

float Elastic(float t) {
    constexpr float kDecay = 10;
    constexpr float kPeriod = 0.3f;
    // At 0 this is about -0.0005 rather than 0; `ApplyEase` hides the difference.
    return std::exp2(kDecay * (t - 1)) * std::cos((t - 1) * 2 * kHalfTurn / kPeriod);
}

/// A ball dropped at t = 1 and seen backwards; each hop lasts half as long as the one before.
float Bounce(float t) {
    // The first fall takes 1, and the three hops after it take 1, 0.5 and 0.25.
    constexpr float kFallTimes = 2.75f;
    float fromPeak = (1 - t) * kFallTimes;
    float halfHop = 1;
    while (fromPeak > halfHop && halfHop > 0.125f) {
        // Moves on to the peak of the next hop: half of this one plus half of the next, which is
        // half as long. At t = 0.5, 1.375 becomes -0.125 with a half hop of 0.5, giving 0.25 -
        // 0.0156 = 0.234.
        fromPeak -= halfHop * 1.5f;
        halfHop /= 2;
    }
    return halfHop * halfHop - fromPeak * fromPeak;
}

template <Shape In>
float Out(float t) {
    return 1 - In(1 - t);
}

template <Shape In>
float InOut(float t) {
    // The halves meet at 0.5. InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedShape {
    std::string_view name;
    Shape shape;
};

// In the order of `Ease`.
constexpr NamedShape kEases[] = {
    {"Linear", Straight},
    {"Step", Held},
    {"InSine", Sine},
    {"OutSine", Out<Sine>},
    {"InOutSine", InOut<Sine>},
    {"InQuad", Quad},
    {"OutQuad", Out<Quad>},
    {"InOutQuad", InOut<Quad>},
    {"InCubic", Cubic},
    {"OutCubic", Out<Cubic>},
    {"InOutCubic", InOut<Cubic>},
    {"InCirc", Circ},
    {"OutCirc", Out<Circ>},
    {"InOutCirc", InOut<Circ>},
    {"InBack", Back},
    {"OutBack", Out<Back>},
    {"InOutBack", InOut<Back>},
    {"InElastic", Elastic},
    {"OutElastic", Out<Elastic>},
    {"InOutElastic", InOut<Elastic>},
    {"InBounce", Bounce},
    {"OutBounce", Out<Bounce>},
    {"InOutBounce", InOut<Bounce>},
};
// Catches a missing row, but not two rows in the wrong order.
static_assert(std::size(kEases) == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float ApplyEase(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    return kEases[static_cast<std::size_t>(ease)].shape(progress);
}

std::optional<Ease> FindEase(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kEases); ++i) {
        if (kEases[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace tide

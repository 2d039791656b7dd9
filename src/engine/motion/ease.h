#pragma once

#include <optional>
#include <string_view>

namespace tide {

/// The named shapes of a movement. "In" starts gently, "Out" ends gently; `Step` jumps at the very end.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// How far a movement has come at `progress`: exactly 0 at 0 and 1 at 1, but it may overshoot in between.
float ApplyEase(Ease ease, float progress);

/// The ease that content spells like its enumerator ("OutBack").
std::optional<Ease> FindEase(std::string_view name);

}  // namespace tide

/*
 * Copies a material's dissolve amount and tint into the picture's effects.
 */
#include "level/camera/post_process_example.h"

#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(PostProcessExample);

void PostProcessExample::Adjust(PictureEffects& effects) const {
    // An amount of 1.5 counts as 1, and a larger dissolve already set stays.
    effects.dissolve = std::max(effects.dissolve, Clamp01(PostProcessMat.Get(kDissolveAmount)));
    effects.dissolveColor = Color{PostProcessMat.tint.r, PostProcessMat.tint.g, PostProcessMat.tint.b, 1};
}

void PostProcessExample::Describe(Fields& fields) {
    fields("color", PostProcessMat.tint);
}

}  // namespace tide

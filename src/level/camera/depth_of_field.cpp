/*
 * Turns a focal length into a blur amount and raises the picture's blur to it.
 */
#include "level/camera/depth_of_field.h"

#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(DepthOfField);

namespace {

constexpr float kSharpLength = 15;
constexpr float kBlurredLength = 40;

}  // namespace

void DepthOfField::Adjust(PictureEffects& effects) const {
    // A length of 27.5 lies halfway, so strength 0.8 gives 0.4; max keeps a stronger blur already
    // set.
    effects.blur = std::max(effects.blur, InverseLerp(kSharpLength, kBlurredLength, m_focalLength) * m_strength);
}

void DepthOfField::Describe(Fields& fields) {
    fields("focalLength", m_focalLength);
    fields("strength", m_strength);
}

}  // namespace tide

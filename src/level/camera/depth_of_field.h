#pragma once

#include "engine/render/camera_filter.h"

namespace tide {

/// The blur of the level camera's picture: sharp at a focal length of 15 or less, fully blurred at 40.
class DepthOfField final : public CameraFilter {
public:
    float FocalLength() const { return m_focalLength; }
    void SetFocalLength(float length) { m_focalLength = length; }

    void Adjust(PictureEffects& effects) const override;
    void Describe(Fields& fields) override;

private:
    float m_focalLength = 15;
    /// The blur at full focal length, 0 to 1.
    float m_strength = 0.8f;
};

}  // namespace tide

#pragma once

#include "engine/render/camera_filter.h"
#include "engine/render/material.h"

namespace tide {

/// Dissolves the level camera's picture by its material's "_DissolveAmount", 0 to 1, while it is enabled.
class PostProcessExample final : public CameraFilter {
public:
    static constexpr std::string_view kDissolveAmount = "_DissolveAmount";

    void Adjust(PictureEffects& effects) const override;
    void Describe(Fields& fields) override;

    /// The colour the picture gives way to is its tint.
    Material PostProcessMat;
};

}  // namespace tide

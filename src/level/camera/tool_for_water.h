#pragma once

#include "engine/render/mirror.h"

namespace tide {

/// Reflects the level in a water surface, for the main camera unless another is set. Authored as
/// `<With.ToolForWater textureSize="512" planeOffset="0" layers="all"/>`.
class ToolForWater final : public Mirror {
public:
    enum class TexSize { _128 = 128, _256 = 256, _512 = 512, _1024 = 1024 };

    void SetTexSize(TexSize size) { SetTextureSize(static_cast<int>(size)); }
};

}  // namespace tide

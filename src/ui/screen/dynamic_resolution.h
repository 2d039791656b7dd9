#pragma once

#include "engine/scene/component.h"

namespace tide {

/// On a root canvas: matches the design's width on a screen of 16:9 or taller, and its height on any other.
class DynamicResolution final : public Component {
    void OnStart() override;
};

}  // namespace tide

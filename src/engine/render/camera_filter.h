#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tide {

/// What is done to a camera's finished picture, in this order. Whatever is at 0 costs nothing.
struct PictureEffects {
    /// From 0 (sharp) to 1.
    float blur = 0;
    /// From 0 to 1: how much of the picture has given way to `dissolveColor`.
    float dissolve = 0;
    Color dissolveColor = Color::Hex(0x0c2230);
    /// Laid over the picture by its alpha.
    Color fade = kClear;
};

/// The base of components that change the picture of the camera on their node, and with it what earlier cameras drew.
class CameraFilter : public Component {
public:
    /// Called for each picture while the filter runs. Drawing changes no state: advance a fade in the update.
    virtual void Adjust(PictureEffects& effects) const = 0;
};

/// Applies the running filters of the node to the current target. The renderer calls this.
void ApplyCameraFilters(const Node& cameraNode);

}  // namespace tide

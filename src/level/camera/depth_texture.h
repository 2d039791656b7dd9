#pragma once

#include "engine/scene/component.h"

namespace tide {

class Camera;

/// Lets its camera draw a depth texture while it is enabled.
class CameraDepthTextureToggle final : public Component {
public:
    Ref<Camera> currentCamera;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes sure its camera draws a depth texture.
class EnableDepthBuffer final : public Component {
public:
    Ref<Camera> m_camera;

private:
    void OnStart() override;
};

}  // namespace tide

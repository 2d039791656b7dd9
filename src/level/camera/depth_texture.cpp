/*
 * Registers two components that each hold a camera reference; their enable, disable and start
 * handlers have empty bodies.
 */
#include "level/camera/depth_texture.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace tide {

TIDE_COMPONENT(CameraDepthTextureToggle);
TIDE_COMPONENT(EnableDepthBuffer);

void CameraDepthTextureToggle::OnEnable() {}

void CameraDepthTextureToggle::OnDisable() {}

void EnableDepthBuffer::OnStart() {}

}  // namespace tide

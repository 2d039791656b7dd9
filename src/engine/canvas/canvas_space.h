#pragma once

#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

// Conversions between the screen (pixels from the bottom left), the world and the space of a node on a canvas. Each
// finds the canvas's camera by itself. On an overlay canvas the world is the screen.
namespace tide {

class Camera;
class Node;
class Rect;

/// The camera that draws the canvas which the node is on; null for an overlay or off any canvas.
Ref<Camera> CameraOf(const Node& node);

/// Where the node itself, or the upright box round its rect, is on the screen.
Vec2 ScreenPosition(const Node& node);
Box2 ScreenBox(const Rect& rect);
/// The upright box round a local box that `localToWorld` places.
Box2 ScreenBox(const Box2& local, const Mat4& localToWorld, const Camera* camera);
/// The same through a camera's map to the screen, worked out once for many boxes; null for an overlay.
Box2 ScreenBox(const Box2& local, const Mat4& localToWorld, const Camera::ScreenMap* map);

/// The point of the node's own plane that lies under a screen position.
Vec3 ScreenToWorld(const Node& node, Vec2 screenPosition);
Vec2 ScreenToLocal(const Node& node, Vec2 screenPosition);

/// The point of the node's space that lies over what another camera sees at `worldPoint`: for a label over the level.
Vec2 ProjectToLocal(const Node& node, const Camera& seenBy, Vec3 worldPoint);

/// Whether the rect lies under a screen position, whatever may cover or clip it.
bool ContainsScreenPoint(const Rect& rect, Vec2 screenPosition);
/// The two halves of that, for testing many rects of one canvas.
Ray CanvasRay(const Camera* camera, Vec2 screenPosition);
bool RayMeets(const Rect& rect, const Ray& ray);

}  // namespace tide

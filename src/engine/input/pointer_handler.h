#pragma once

#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "platform/input.h"

namespace tide {

/// What a handler is told. Positions are screen pixels, y up. A default-made one serves a tap made by code.
struct PointerEvent {
    int pointer = kMousePointer;
    Vec2 position{};
    /// The movement during this frame.
    Vec2 delta{};
    Vec2 pressPosition{};
    /// Notches; positive away from the player.
    float wheel = 0;
    /// The topmost node under the pointer now: the handler's own, one below it in the tree, or during a drag any.
    Ref<Node> hit;
    /// Where the pointer's ray meets `hit`, in the world.
    Vec3 hitPoint{};
};

// A component takes pointer events by also deriving from the interfaces below. An event goes to the node that was hit
// or else to its nearest ancestor with an enabled component of the interface; all such components of that node get it.

/// `OnPointerUp` comes wherever the pointer is let go, or earlier when another node takes the press over as a drag.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// A click is a press and a release on the same handler with no drag between.
class ClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

/// Unlike the other events, these reach every ancestor of the node that was hit.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

/// A drag begins once the pointer has moved a little way from the press, and stays with the node until the release.
class DragHandler {
public:
    /// The pointer went down here, and may or may not go on to drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace tide

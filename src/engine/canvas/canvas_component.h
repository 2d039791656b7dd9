#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace tide {

/// Also the index of that coordinate in a `Vec2`.
enum Axis { kAxisX, kAxisY };

/// What `PreferredLength` gives when a component has no wish.
constexpr float kAnyLength = -1;

struct BranchState;

/// Base of the components that live on a canvas. Each has a rect, may wish it a size, and may change how its node and
/// everything below it is drawn and hit.
class CanvasComponent : public Component {
public:
    Rect& GetRect() const;
    const CanvasComponent* AsCanvasComponent() const final { return this; }

    /// The length that the component's content needs. Widths are settled before heights are asked for.
    virtual float PreferredLength(Axis) const { return kAnyLength; }
    /// Adds its own effect to what the node inherits. Called only while it is running.
    virtual void Affect(BranchState&) const {}

protected:
    bool NeedsRect() const override { return true; }
    /// Call it whenever `PreferredLength` may give a new answer.
    void InvalidateLayout();
};

/// The node's `T` if it is running, else null. For use on the spot.
template <class T>
T* RunningOn(const Node& node) {
    T* component = node.GetOrNull<T>();
    return component && component->IsRunning() ? component : nullptr;
}

}  // namespace tide

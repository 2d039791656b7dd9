#pragma once

#include <compare>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

class Camera;
class Painter;

/// A paintable's place among the others: the greater is painted later.
struct PaintOrder {
    int layer = 0;
    int order = 0;

    auto operator<=>(const PaintOrder&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads it
};

/// Something flat or translucent that a camera paints after its meshes: a canvas, a particle effect. They go by their
/// order, then from far to near, then as they were enabled. After all cameras comes the overlay, which has no camera
/// and whose world is the screen in pixels. An override of `OnEnable` or `OnDisable` must call this class's.
class Paintable : public Component {
public:
    /// Those that the camera (null for the overlay) paints, in that order.
    static std::vector<const Paintable*> SeenBy(const Camera* camera);

    virtual PaintOrder GetPaintOrder() const = 0;
    /// Unless overridden: by every camera that shows the node's layer.
    virtual bool IsSeenBy(const Camera* camera) const;
    /// The painter starts in world space, with no clip. Must change no state of the game.
    virtual void Paint(Painter& painter, const Camera* camera) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tide

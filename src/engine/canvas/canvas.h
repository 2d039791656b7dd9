#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/paintable.h"

namespace tide {

struct BranchState;

/// Draws the graphics on and below its node, parents before children. A root canvas fills the screen: it stands in the
/// world in front of its camera or, without one, is an overlay whose world is the screen. A nested canvas shares the
/// root's camera and may take its own place in the sorting order.
///
/// A canvas hides everything below it while it is disabled, or on a layer that the camera does not show. A nested
/// canvas left on layer 0 goes by the canvas round it. One given a `reach` also hides it while its rect, grown by that
/// much on every side, lies off the screen or outside its mask: so a frame passes over the whole branch of something
/// far out of view, such as a figure in a large scrolled picture, without working out where each piece of it is.
class Canvas final : public Paintable {
public:
    /// The nodes whose graphics take hits at a screen position, topmost first.
    static std::vector<Ref<Node>> NodesAt(Vec2 screenPosition);
    /// Keeps every root canvas over the screen; the frame calls it.
    static void FitAllToScreen();

    const Canvas* AsCanvas() const override { return this; }
    bool IsRoot() const { return Outer() == nullptr; }
    /// The root's; null for an overlay.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera);

    /// Greater is in front. That of the canvas round it, unless this one sorts by itself.
    int SortingOrder() const;
    void SetSortingOrder(int order) { m_order = order; }
    bool HasOwnSorting() const { return m_ownSorting || IsRoot(); }
    void SetOwnSorting(bool own) { m_ownSorting = own; }

    /// Sizes and places a root canvas that has a camera or a scaler. Any other is left as authored, since it is a
    /// layout on its way to a parent.
    void FitToScreen();
    /// Adds its layer and its ray caster to what the node inherits.
    void Affect(BranchState& state) const;
    bool HasReach() const { return m_reach >= 0; }
    /// How far what lies below it may stand outside its rect; below 0 for no limit.
    float Reach() const { return m_reach; }
    /// Whether its rect, grown by its reach, lies off the screen; never without a reach. A control's squash is left
    /// out, since it moves things by far less than any reach.
    bool IsOutOfReach() const;
    /// The outermost canvas round it, or itself.
    const Canvas& Root() const;
    /// Its rect grown by its reach on every side, in its node's units.
    Box2 ReachBox() const;
    /// Whether a box in the plane of `node` lies off the screen of `root`, the outermost canvas, whose camera it goes
    /// by: with the node and `ReachBox` of a canvas below `root`, the same as its `IsOutOfReach`, for a caller that
    /// keeps them and so reads neither the canvas nor its rect.
    static bool IsOffScreen(const Box2& box, const Node& node, const Canvas& root);

    PaintOrder GetPaintOrder() const override { return {.order = m_order}; }
    bool IsSeenBy(const Camera* camera) const override;
    void Paint(Painter& painter, const Camera* camera) const override;
    void Describe(Fields& fields) override;

private:
    bool NeedsRect() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;

    const Canvas* Outer() const;
    bool IsOutOfReach(const Camera* camera, const Box2& seen) const;

    Ref<Camera> m_camera;
    /// How far in front of the camera it stands.
    float m_distance = 100;
    int m_order = 0;
    bool m_ownSorting = false;
    /// How far what lies below it may stand outside its rect, in its own units; below 0 for no limit.
    float m_reach = -1;
    /// The canvas round it, found when the shape of the trees last changed: the frame asks every canvas whether it is a
    /// root, and the walk up reads the components of each node on the way.
    mutable const Canvas* m_outer = nullptr;
    mutable std::uint64_t m_outerFoundAt = 0;
};

}  // namespace tide

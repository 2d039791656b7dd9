/*
 * Works out a node's place on the screen from its layout or its 3D bounds. `VisibleBox` sends a
 * node with a rect under a canvas to `BoxOnCanvas` and any other to `BoxInScene`, and tries the
 * children in order when the node itself gives no box. Both ways end in `PartOnScreen`, so a box
 * that comes out is cut to the screen and not empty. `ShownText` builds on this and also checks
 * the text's own alpha.
 */
#include "support/sight.h"

#include <limits>

#include "engine/canvas/branch_state.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_space.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "platform/display.h"
#include "platform/utf8.h"

namespace tide {
namespace {

std::optional<Box2> PartOnScreen(const Box2& box) {
    const Box2 part = box.Intersection({Vec2(0), Vec2(Display::Size())});
    return part.IsEmpty() ? std::nullopt : std::optional(part);
}

// Widens a box that is thinner than a pixel about its own centre: a side from 10 to 10.4 becomes
// 9.7 to 10.7, while one from 10 to 20 stays as it is.
Box2 AtLeastAPixel(const Box2& box) {
    return {glm::min(box.min, box.Center() - 0.5f), glm::max(box.max, box.Center() + 0.5f)};
}

std::optional<Box2> BoxOnCanvas(const Node& node) {
    const BranchState state = BranchState::Of(node);
    if (!state.visible || state.alpha <= 0) return std::nullopt;
    Box2 box = ScreenBox(node.GetRect());
    // A text sticks out of a rect that has no size.
    if (node.GetOrNull<Text>() && node.GetRect().LocalBox().IsEmpty()) box = AtLeastAPixel(box);
    return PartOnScreen(state.clip ? box.Intersection(*state.clip) : box);
}

std::optional<Box2> Project(const Box3& bounds, const Camera& camera) {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that the first corner in front of the camera sets both ends. If there
    // is no such corner, min stays above max, which the return reads as nothing to see.
    Box2 box{Vec2(kFar), Vec2(-kFar)};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number pick the corner: 5 is 101 in binary and gives x 1, y 0, z 1.
        const Vec3 side(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 point = camera.WorldToScreen(bounds.min + bounds.Size() * side);
        if (point.z > 0) box = {glm::min(box.min, Vec2(point)), glm::max(box.max, Vec2(point))};
    }
    return box.min.x > box.max.x ? std::nullopt : PartOnScreen(AtLeastAPixel(box));
}

std::optional<Box2> BoxInScene(const Node& node) {
    const Collider* collider = node.GetOrNull<Collider>();
    if (!collider && !node.GetOrNull<MeshView>()) return std::nullopt;
    // A mesh without a collider counts as a point at its position, so its box is one pixel wide
    // however large the mesh is.
    const Box3 bounds = collider ? collider->WorldBounds() : Box3{node.Position(), node.Position()};
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->Target() || !camera->Shows(node)) continue;
        if (const std::optional<Box2> box = Project(bounds, *camera)) return box;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Box2> VisibleBox(const Node& node) {
    if (!node.IsActiveInTree() || node.IsDoomed()) return std::nullopt;
    const bool onCanvas = node.RectOrNull() && node.GetInParents<Canvas>();
    if (const std::optional<Box2> box = onCanvas ? BoxOnCanvas(node) : BoxInScene(node)) return box;
    for (const auto& child : node.ChildNodes()) {
        if (const std::optional<Box2> box = VisibleBox(*child)) return box;
    }
    return std::nullopt;
}

std::string ShownText(const Node& node) {
    const Text* text = node.GetOrNull<Text>();
    if (!text || !text->IsRunning() || text->Alpha() <= 0 || !VisibleBox(node)) return {};
    std::string plain;
    for (const PlacedGlyph& glyph : text->CurrentLayout().glyphs) Utf8::Append(plain, glyph.source.code);
    return plain;
}

std::vector<std::string> ShownTexts(const Node& node) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : node.GetAllInTree<Text>()) {
        if (std::string shown = ShownText(text->GetNode()); !shown.empty()) texts.push_back(std::move(shown));
    }
    return texts;
}

}  // namespace tide

/*
 * Draws and hit-tests the graphics of a tree of canvases through one recursive walk,
 * `ForEachGraphic`, which carries the inherited `BranchState` down and drops a branch once it is
 * hidden or refused. A nested canvas with its own sorting is left out of that walk and takes its
 * own turn among the paintables. Enabling and disabling keep a shared roster and a count of
 * changes, by which `FitAllToScreen` knows when to list the roots again before it places them.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/canvas/branch_state.h"
#include "engine/canvas/brush.h"
#include "engine/canvas/canvas_ray_caster.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_space.h"
#include "engine/canvas/graphic.h"
#include "engine/core/roster.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "platform/display.h"
#include "platform/slot.h"

namespace tide {

TIDE_COMPONENT(Canvas);

namespace {

constexpr Color kMarginColor = Color::Hex(0x0c2230);

struct Canvases {
    /// Those that run.
    Roster<Canvas> running;
    /// A count of the canvases that began or stopped running.
    std::uint64_t changes = 0;
    /// The roots among them, in the same order, as they stood at these counts of changes to the shape of the trees
    /// and to the canvases that run: the frame fits only these to the screen, and passes over the nested ones, most of
    /// the canvases, without reading them.
    std::vector<Ref<Canvas>> roots;
    // Empty at first, so that the first call builds the list whatever the counts are.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> rootsAt;
};

Slot<Canvases> g_canvases;

// Gives the first canvas on the node whether it runs or not, or null.
const Canvas* CanvasOn(const Node& node) {
    for (const auto& component : node.Components()) {
        if (const Canvas* canvas = component->AsCanvas()) return canvas;
    }
    return nullptr;
}

/// Visits, in drawing order, the graphics that sort with the node, leaving out the branches that `wanted` refuses.
template <class Wanted, class Visit>
void ForEachGraphic(const Node& node, const BranchState& state, const Wanted& wanted, const Visit& visit) {
    if (!state.visible || !wanted(state)) return;
    for (const auto& component : node.Components()) {
        const Graphic* graphic = component->AsGraphic();
        if (graphic && graphic->IsRunning()) visit(*graphic, state);
    }
    // The walk mostly waits for memory: what each child holds is asked for before it is needed.
    const auto children = node.ChildNodes();
    for (const auto& child : children) child->PrefetchBranch();
    for (std::size_t at = 0; at < children.size(); ++at) {
        if (at + 1 < children.size()) children[at + 1]->PrefetchComponents();
        const Node& child = *children[at];
        if (!child.IsActive()) continue;
        // Such a canvas is painted and hit as a paintable of its own, so walking into it here
        // would count its graphics twice.
        if (const Canvas* nested = CanvasOn(child); nested && nested->HasOwnSorting()) continue;
        // A copy for each child, so that what one branch inherits does not leak into its siblings.
        BranchState inner = state;
        inner.Enter(child);
        ForEachGraphic(child, inner, wanted, visit);
    }
}

/// Appends the nodes that are hit, back to front.
void CollectHits(const Canvas& canvas, Vec2 point, std::vector<Ref<Node>>& nodes) {
    const Ray ray = CanvasRay(canvas.GetCamera().Get(), point);
    const auto reachable = [point](const BranchState& state) {
        return state.takesHits && (!state.clip || state.clip->Contains(point));
    };
    const auto test = [&](const Graphic& graphic, const BranchState& state) {
        // `castsRays` is tested for each graphic and not in `reachable`, since a canvas further
        // down may have a ray caster that switches hits on again.
        if (!state.castsRays || !graphic.TakesHits()) return;
        Node& node = graphic.GetNode();
        const bool inside = RayMeets(graphic.GetRect(), ray);
        // The graphics of one node are visited in a row, before its children, so comparing with
        // the last entry is enough to list a node once.
        if (inside && !node.IsDoomed() && (nodes.empty() || nodes.back().Get() != &node)) nodes.emplace_back(node);
    };
    ForEachGraphic(canvas.GetNode(), BranchState::Of(canvas.GetNode()), reachable, test);
}

void CollectHitsSeenBy(const Camera* camera, Vec2 point, std::vector<Ref<Node>>& nodes) {
    for (const Paintable* paintable : Paintable::SeenBy(camera)) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(paintable)) CollectHits(*canvas, point, nodes);
    }
}

/// Covers what other cameras have drawn beside the play area.
void PaintMargins(Painter& painter, const Box2& screen) {
    // The play area keeps the full height of the screen, so only strips at the left and right can
    // be left over.
    const Box2 area = PlayArea();
    if (area == screen) return;
    painter.SetScreenMatrix(Mat4(1));
    painter.Rectangle({}, {screen.min, {area.min.x, screen.max.y}}, {}, kMarginColor);
    painter.Rectangle({}, {{area.max.x, screen.min.y}, screen.max}, {}, kMarginColor);
}

// In pixels from zero: the camera's size, or that of the display for an overlay.
Box2 ScreenOf(const Camera* camera) {
    return {{0, 0}, camera ? camera->PixelSize() : Vec2(Display::Size())};
}

}  // namespace

std::vector<Ref<Node>> Canvas::NodesAt(Vec2 screenPosition) {
    std::vector<Ref<Node>> nodes;
    for (const Ref<Camera>& camera : Camera::All()) {
        // Cameras with a target are passed over, since a position on the screen is no position in
        // their picture.
        if (!camera->Target()) CollectHitsSeenBy(camera.Get(), screenPosition, nodes);
    }
    // Overlays are collected last, so that the reversal puts them ahead of whatever a camera
    // shows.
    CollectHitsSeenBy(nullptr, screenPosition, nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

void Canvas::FitAllToScreen() {
    Canvases& canvases = *g_canvases;
    // Both counts are needed: moving a node under another can turn a root into a nested canvas
    // while the set of running canvases stays the same.
    const std::pair now(Node::ShapeChanges(), canvases.changes);
    if (canvases.rootsAt != now) {
        canvases.roots.clear();
        canvases.running.ForEach([&](Canvas& canvas) {
            if (canvas.IsRoot()) canvases.roots.emplace_back(canvas);
        });
        canvases.rootsAt = now;
    }
    for (const Ref<Canvas>& root : canvases.roots) {
        if (Canvas* canvas = root.Get()) canvas->FitToScreen();
    }
}

Ref<Camera> Canvas::GetCamera() const {
    const Canvas* outer = Outer();
    return outer ? outer->GetCamera() : m_camera;
}

void Canvas::SetCamera(Ref<Camera> camera) {
    // `GetCamera` goes by this only while the canvas is a root; a nested one answers with the
    // camera of the canvas round it.
    m_camera = std::move(camera);
    FitToScreen();
}

int Canvas::SortingOrder() const {
    // `Outer` is not null here, because a canvas without one is a root and so has its own sorting.
    return HasOwnSorting() ? m_order : Outer()->SortingOrder();
}

void Canvas::FitToScreen() {
    // Most canvases are nested, and asked first, since the frame asks every canvas.
    if (!IsRoot()) return;
    Node& node = GetNode();
    const CanvasScaler* scaler = RunningOn<CanvasScaler>(node);
    const Box2 screen = ScreenOf(m_camera.Get());
    // An empty screen is refused as well, since a height of zero would be the divisor of
    // `worldPerPixel` below.
    if ((!m_camera && !scaler) || screen.IsEmpty()) return;

    const float pixelsPerUnit = scaler ? scaler->Scale() : 1;
    Rect& rect = node.GetRect();
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    // Pixels become canvas units here: a play area of 540 by 1200 at a scale of 0.5 gives a rect
    // of 1080 by 2400, the design's width and more than its height.
    rect.SetSizeDelta((scaler ? PlayArea() : screen).Size() / pixelsPerUnit);

    const Node* eye = m_camera ? &m_camera->GetNode() : nullptr;
    const Vec3 position = eye ? eye->Position() + eye->Forward() * m_distance : Vec3(screen.Center(), 0);
    // The world length that one pixel covers at this distance: a half height of 50 on a screen
    // 1000 pixels high gives 0.1. An overlay's world is measured in pixels already, hence 1.
    const float worldPerPixel = eye ? 2 * m_camera->HalfHeightAt(m_distance) / screen.Size().y : 1;
    const Node* parent = node.ParentNode();
    // The parent's scale is divided out, so that the canvas covers the screen whatever it hangs
    // under.
    node.SetLocalScale(Vec3(pixelsPerUnit * worldPerPixel) / (parent ? parent->WorldScale() : Vec3(1)));
    node.SetRotation(eye ? eye->Rotation() : Quat(1, 0, 0, 0));
    node.SetPosition(position);
}

void Canvas::Affect(BranchState& state) const {
    const Node& node = GetNode();
    const bool followsOuter = node.Layer() == 0 && !IsRoot();
    state.visible &= IsRunning() && (!state.camera || followsOuter || state.camera->Shows(node));
    if (state.visible && HasReach()) {
        // Inside a mask the clip is the limit and not the screen, so a branch scrolled out of its
        // mask is hidden while still within the screen.
        state.visible = !IsOutOfReach(state.camera, state.clip.value_or(ScreenOf(state.camera)));
    }
    // Overwrites where the other fields combine: a running caster here counts even below a
    // disabled one.
    if (const auto* caster = node.GetOrNull<CanvasRayCaster>()) state.castsRays = caster->IsRunning();
}

// Goes by the screen alone. Masks are known only to `Affect`, which may therefore hide a canvas
// that this one calls within reach.
bool Canvas::IsOutOfReach() const {
    if (!HasReach()) return false;
    const Camera* camera = GetCamera().Get();
    return IsOutOfReach(camera, ScreenOf(camera));
}

const Canvas& Canvas::Root() const {
    const Canvas* root = this;
    while (const Canvas* outer = root->Outer()) root = outer;
    return *root;
}

Box2 Canvas::ReachBox() const {
    const Box2 rect = GetNode().GetRect().LocalBox();
    return {rect.min - m_reach, rect.max + m_reach};
}

bool Canvas::IsOffScreen(const Box2& box, const Node& node, const Canvas& root) {
    // Read straight from `root`, without the walk in `GetCamera`, which is why a nested canvas
    // must not be passed: its own `m_camera` is not the one in use.
    const Camera* camera = root.m_camera.Get();
    return ScreenBox(box, node.WorldMatrix(), camera).Intersection(ScreenOf(camera)).IsEmpty();
}

bool Canvas::IsOutOfReach(const Camera* camera, const Box2& seen) const {
    if (m_reach < 0) return false;
    return ScreenBox(ReachBox(), GetNode().WorldMatrix(), camera).Intersection(seen).IsEmpty();
}

bool Canvas::IsSeenBy(const Camera* camera) const {
    // A canvas whose camera has been destroyed does not turn into an overlay.
    const Ref<Camera> own = GetCamera();
    // After its camera is destroyed, a ref gives null from `Get` but still counts as set, so the
    // overlay test has to ask `IsSet`.
    return HasOwnSorting() && (camera ? own.Get() == camera : !own.IsSet());
}

void Canvas::Paint(Painter& painter, const Camera* camera) const {
    // Before the state of the branch, which costs a walk from the root.
    if (IsOutOfReach()) return;
    const Box2 screen = ScreenOf(camera);
    const BranchState own = BranchState::Of(GetNode());
    // Painted before the graphics, so that the margins cover other cameras' pictures and not this
    // canvas's own.
    if (own.visible && IsRoot() && RunningOn<CanvasScaler>(GetNode())) PaintMargins(painter, screen);

    // Shared by the canvases, which are painted one after another, so that it grows once.
    thread_local std::vector<PaintVertex> shared;
    // Taken out of `shared` while in use, so that a canvas painted from within another's `Paint`
    // on this thread would start with an empty vector and not overwrite this one.
    std::vector<PaintVertex> scratch = std::exchange(shared, {});
    // Built once for the canvas and reused for the bounds of each graphic.
    const std::optional<Camera::ScreenMap> map = camera ? std::optional(camera->MapToScreen()) : std::nullopt;
    const auto shows = [](const BranchState& state) {
        // Groups multiply alpha and `ClipTo` only intersects, so a branch that is clear or fully
        // clipped has nothing below it to bring back.
        return state.alpha > 0 && (!state.clip || !state.clip->IsEmpty());
    };
    ForEachGraphic(GetNode(), own, shows, [&](const Graphic& graphic, const BranchState& state) {
        const Color tint = graphic.Tint() * kWhite.WithAlpha(state.alpha);
        if (tint.a <= 0) return;
        const Mat4& world = graphic.GetNode().WorldMatrix();
        // The warp acts on the result of the node's placement, in world space. Hit tests use the
        // plain placement, so a warped control is still hit where it stands at rest.
        const Mat4 matrix = state.warp ? *state.warp * world : world;
        // A graphic that gives no bounds cannot be ruled out, and is painted wherever it lies.
        const std::optional<Box2> bounds = graphic.PaintBounds();
        if (bounds &&
            ScreenBox(*bounds, matrix, map ? &*map : nullptr).Intersection(state.clip.value_or(screen)).IsEmpty()) {
            return;
        }
        painter.SetMatrix(matrix);
        // Set even when there is no clip, so that the one used for the graphic before does not
        // linger.
        painter.SetClip(state.clip);
        graphic.Paint(Brush(painter, scratch, tint, state.grey || graphic.IsGrey()));
    });
    shared = std::move(scratch);
}

void Canvas::Describe(Fields& fields) {
    fields("camera", m_camera);
    fields("distance", m_distance);
    fields("order", m_order);
    fields("ownSorting", m_ownSorting);
    fields("reach", m_reach);
}

void Canvas::OnEnable() {
    Paintable::OnEnable();
    g_canvases->running.Add(*this);
    ++g_canvases->changes;
    // Without this the canvas would keep its old size and place until the next `FitAllToScreen`.
    FitToScreen();
}

void Canvas::OnDisable() {
    Paintable::OnDisable();
    g_canvases->running.Remove(*this);
    ++g_canvases->changes;
}

const Canvas* Canvas::Outer() const {
    const std::uint64_t shape = Node::ShapeChanges();
    // Null is a valid answer, kept for roots, so the count and not the pointer tells whether the
    // search has been done. The pointer may be followed only while the counts agree.
    if (m_outerFoundAt == shape) return m_outer;
    m_outer = nullptr;
    // Starts at the parent, as the node's own canvas is this one, and stops at the nearest canvas
    // even if that is disabled.
    for (const Node* node = GetNode().ParentNode(); node && !m_outer; node = node->ParentNode())
        m_outer = CanvasOn(*node);
    m_outerFoundAt = shape;
    return m_outer;
}

}  // namespace tide

/*
 * Pans and zooms the content of the hall's scroll view, by hand or by code. Hand zoom turns a
 * pinch or the wheel into a change of scale, puts the content's pivot under the gesture and then
 * scales, so the pivot is the state that the zoom, guide and focus calls share, and each sets it
 * anew before scaling. Drags reach the base scroll view only once the GetCash guide is done, and
 * begin and move only with at most one finger. A second component picks a step from the length of
 * a drag and tells the hall page when drags start and end.
 */
#include "hall/page/pinch_zoom.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "hall/page/ui_hall_page.h"
#include "platform/display.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/screen/ui_rect_extension.h"
#include "ui/windows/ui_root.h"
#include "ui/windows/window_manager.h"

namespace tide {
namespace {

constexpr float kDesignAspect = 0.5625f;

// Null while there is no window manager or root; callers must test for it.
Ref<Camera> UICamera() {
    const Ref<WindowManager> windows = WindowManager::Instance();
    return windows && windows->Root() ? windows->Root()->UICamera() : nullptr;
}

// No touch counts too, so a drag with the mouse passes.
bool AtMostOneFinger() {
    return Input::Touches().size() <= 1;
}

}  // namespace

TIDE_COMPONENT(PinchZoom);
TIDE_COMPONENT(ScrollViewStep);

void PinchZoom::OnAwake() {
    const glm::ivec2 screen = Display::Size();
    // Scales the lower limit by the screen's shape: at 1080 x 2400 the aspect is 0.45, so 0.421
    // becomes 0.421 * 0.5625 / 0.45 = 0.526, while 1080 x 1920 leaves it as it is.
    if (screen.y > 0) zoomMin = zoomMin * kDesignAspect / (static_cast<float>(screen.x) / static_cast<float>(screen.y));
}

bool PinchZoom::CanTouch() const {
    return NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::GetCash);
}

void PinchZoom::SetBoothGuidePositionAndScale(Vec2 position, Vec3 scale) {
    Rect& content = Content();
    // The pivot may still lie where the last zoom put it; centring it first makes the same
    // position give the same view each time.
    UIRectExtension::SetPivot(content, Vec2(0.5f));
    content.GetNode().SetLocalScale(scale);
    SetContentAnchoredPosition(position);
}

Vec2 PinchZoom::PivotAt(Vec2 screen) const {
    Rect& content = Content();
    const Ref<Camera> camera = UICamera();
    if (!camera) return Vec2(0.5f);
    const Vec3 world = camera->ScreenToWorld(Vec3(screen, 0));
    const Vec3 local = content.GetNode().ToLocal(world);
    const Vec2 size = content.Size();
    if (size.x <= 0 || size.y <= 0) return Vec2(0.5f);
    // The local point is measured from the pivot, so the pivot's offset is added to measure from
    // the corner. With size 1000 x 2000, pivot 0.5 and local (250, -500) this gives (0.75, 0.25).
    const Vec2 pivot = (Vec2(local) + content.Pivot() * size) / size;
    return glm::clamp(pivot, Vec2(0), Vec2(1));
}

void PinchZoom::Zoom() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    // Tested here as well as in CanTouch, because the late update calls Zoom directly.
    if (!guides->IsDoneGuide(NewbieGuideType::GetCash) ||
        guides->IsDoingMyGuide(NewbieGuideType::UnlockExhibitionStand))
        return;
    float change = 0;
    Vec2 centre{0};
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() >= 2) {
        const Touch& a = touches[0];
        const Touch& b = touches[1];
        // Taking each finger's delta off gives its place before the move. Fingers that go from 300
        // to 400 apart change the scale by 100 * 0.0005 = 0.05.
        const float before = glm::length((a.position - a.delta) - (b.position - b.delta));
        const float now = glm::length(a.position - b.position);
        change = (now - before) * zoomSpeedPinch;
        centre = (a.position + b.position) / 2.0f;
    }
    // A wheel turn replaces a pinch of the same frame, both its centre and its change.
    if (const float wheel = Input::Wheel(); wheel != 0) {
        centre = Input::PointerPosition();
        change = wheel * zoomSpeedMouseScrollWheel;
    }
    if (change == 0) return;

    Rect& content = Content();
    Node& node = content.GetNode();
    const float scale = std::clamp(node.LocalScale().x + change, zoomMin, zoomMax);
    const Rect& viewport = Viewport();
    const Vec2 contentSize = content.Size() * Vec2(node.LocalScale());
    const Vec2 viewportSize = viewport.Size() * Vec2(viewport.GetNode().LocalScale());
    // Judged at the scale before this change. Content that does not exceed the viewport on both
    // axes is scaled about its own centre.
    const bool covers = contentSize.x > viewportSize.x && contentSize.y > viewportSize.y;
    // The pivot has to be in place before the scale is set, since the content grows and shrinks
    // about it.
    UIRectExtension::SetPivot(content, covers ? PivotAt(centre) : Vec2(0.5f));
    node.SetLocalScale(Vec3(scale, scale, node.LocalScale().z));
}

void PinchZoom::FocusTransform(Node& target, float raise) {
    const Ref<Camera> camera = UICamera();
    if (!camera) return;
    Rect& content = Content();
    Node& node = content.GetNode();
    const Ref<Node> parent = node.Parent();
    const glm::ivec2 screen = Display::Size();
    // A raise of 0.1 on a screen 1920 high aims at y = 1152 instead of 960.
    const Vec2 middle(static_cast<float>(screen.x) / 2, static_cast<float>(screen.y) * (0.5f + raise));
    const Vec3 targetScreen = camera->WorldToScreen(target.Position());
    const Vec3 middleLocal = parent->ToLocal(camera->ScreenToWorld(Vec3(middle, 0)));
    const Vec3 targetLocal = parent->ToLocal(camera->ScreenToWorld(Vec3(Vec2(targetScreen), 0)));
    // Both points are in the parent's space, where the content's position is measured, so their
    // difference is the shift needed; z stays.
    node.SetLocalPosition(node.LocalPosition() + Vec3(Vec2(middleLocal - targetLocal), 0));
    // Taken after the move, as PivotAt reads the content's present place. Scaling about this point
    // then keeps the target there.
    UIRectExtension::SetPivot(content, PivotAt(middle));
    node.SetLocalScale(Vec3(kFocusScale, kFocusScale, node.LocalScale().z));
}

void PinchZoom::OnLateUpdate() {
    // Without this call the wheel would act only during a drag, through OnDrag.
    if (type == 1) Zoom();
    ScrollView::OnLateUpdate();
}

void PinchZoom::OnBeginDrag(const PointerEvent& event) {
    if (CanTouch() && AtMostOneFinger()) ScrollView::OnBeginDrag(event);
}

void PinchZoom::OnDrag(const PointerEvent& event) {
    if (!CanTouch()) return;
    Zoom();
    if (AtMostOneFinger()) ScrollView::OnDrag(event);
}

void PinchZoom::OnEndDrag(const PointerEvent& event) {
    // No finger count here, so a drag begun with one finger is also ended when a second one is
    // down.
    if (CanTouch()) ScrollView::OnEndDrag(event);
}

void PinchZoom::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields("zoomSpeedPinch", zoomSpeedPinch);
    fields("zoomSpeedWheel", zoomSpeedMouseScrollWheel);
    fields("zoomMin", zoomMin);
    fields("zoomMax", zoomMax);
    fields("type", type);
}

Ref<UIHallPage> ScrollViewStep::Page() {
    // Looked up among the parents on first use and kept; a failed search is tried again on the
    // next call.
    if (!page) page = GetNode().GetInParents<UIHallPage>();
    return page;
}

void ScrollViewStep::SetSteps(std::vector<float> targetSteps, int defaultIndex) {
    for (float& step : targetSteps) step = std::clamp(step, 0.0f, 1.0f);
    std::ranges::stable_sort(targetSteps);
    steps = std::move(targetSteps);
    isSetSteped = true;
    // The index counts in the sorted steps: {1.2, 0.5} becomes {0.5, 1}, where 0 means 0.5. An
    // index out of range leaves the target unchanged.
    if (defaultIndex >= 0 && defaultIndex < static_cast<int>(steps.size())) targetIndex = defaultIndex;
}

void ScrollViewStep::OnBeginDrag(const PointerEvent& event) {
    isDrag = true;
    beginDragPosition = event.position;
    if (const Ref<UIHallPage> hallPage = Page()) hallPage->StartDrag();
}

void ScrollViewStep::OnEndDrag(const PointerEvent& event) {
    isDrag = false;
    if (!steps.empty()) {
        const float dy = event.position.y - beginDragPosition.y;
        if (std::abs(dy) >= kDragThreshold) {
            const int last = static_cast<int>(steps.size()) - 1;
            // A drag from y 900 to 650 gives -250 and moves on one step; one of 150 stays under
            // the threshold. The index stops at both ends.
            targetIndex = dy < 0 ? std::min(targetIndex + 1, last) : std::max(targetIndex - 1, 0);
        }
    }
    if (const Ref<UIHallPage> hallPage = Page()) hallPage->EndDrag();
}

void ScrollViewStep::Describe(Fields& fields) {
    fields("scrollRect", _scrollRect);
}

}  // namespace tide

/*
 * Moves a content rect inside its viewport by drag, wheel, fling or direct jump. Drag events move
 * the content at once and add up what they moved; the late update turns that sum into a speed,
 * lets the content coast or spring back when no pointer holds it, and then raises the scroll
 * signal. Bounds are worked out afresh from the rects each time, so pending layout is rebuilt
 * before they are relied on for a jump or in the late update.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas/canvas_space.h"
#include "engine/canvas/layout.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "platform/clock.h"

namespace tide {

TIDE_COMPONENT(ScrollView);

namespace {

// Rates are per second; lengths and speeds in the viewport's units.
constexpr float kFriction = 2.4f;
constexpr float kSpringRate = 18;
/// How quickly the measured speed follows the finger. A finger that pauses before it lifts flings nothing.
constexpr float kSpeedSmoothing = 20;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.05f;
/// The share of the finger's movement that content just beyond its bounds still follows.
constexpr float kStretch = 0.5f;

/// A critically damped spring that pulls `distance` to 0. Solved exactly, so it is stable at any frame time.
void Spring(float& distance, float& speed, float seconds) {
    // From distance 100 at rest, a frame of 1/60 s gives a decay of about 0.74 and a drift of 30.
    // The distance falls to about 96 and the speed becomes about -400.
    const float decay = std::exp(-kSpringRate * seconds);
    const float drift = (speed + kSpringRate * distance) * seconds;
    distance = (distance + drift) * decay;
    speed = (speed - kSpringRate * drift) * decay;
    // Both must be small, or content passing through 0 at speed would be stopped there.
    if (std::abs(distance) < kRestDistance && std::abs(speed) < kRestSpeed) distance = speed = 0;
}

}  // namespace

Rect& ScrollView::Content() const {
    return *m_content;
}

Rect& ScrollView::Viewport() const {
    return Content().GetNode().Parent()->GetRect();
}

void ScrollView::SetAxes(bool horizontal, bool vertical) {
    m_horizontal = horizontal;
    m_vertical = vertical;
}

float ScrollView::Offset(Axis axis) const {
    const Box2 view = Viewport().LocalBox();
    return axis == kAxisX ? view.min.x - ContentBox().min.x : ContentBox().max.y - view.max.y;
}

float ScrollView::MaxOffset(Axis axis) const {
    return std::max(ContentBox().Size()[axis] - Viewport().Size()[axis], 0.0f);
}

void ScrollView::SetOffset(Axis axis, float offset) {
    // The bounds depend on sizes that a pending layout may still change.
    Layout::RebuildMarked();
    const float travel = std::clamp(offset, 0.0f, MaxOffset(axis)) - Offset(axis);
    m_velocity[axis] = 0;
    MoveBy(axis == kAxisX ? Vec2(-travel, 0) : Vec2(0, travel));
}

void ScrollView::BringIntoView(const Rect& rect) {
    if (!HasContent()) return;
    const Rect& viewport = Viewport();
    const Box2 screen = ScreenBox(rect);
    const Vec2 a = ScreenToLocal(viewport.GetNode(), screen.min);
    const Vec2 b = ScreenToLocal(viewport.GetNode(), screen.max);
    const Box2 target{glm::min(a, b), glm::max(a, b)};
    const Box2 view = viewport.LocalBox();
    for (const Axis axis : {kAxisX, kAxisY}) {
        // A target longer than the viewport never counts as inside, so it is centred anew on each
        // call.
        if (!Scrolls(axis) || (target.min[axis] >= view.min[axis] && target.max[axis] <= view.max[axis])) continue;
        const float away = target.Center()[axis] - view.Center()[axis];
        // Offsets grow rightwards and downwards; local y grows upwards.
        SetOffset(axis, Offset(axis) + (axis == kAxisX ? away : -away));
    }
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    // MaxOffset is evaluated before SetOffset gets to rebuild, so the layout must be settled here
    // already.
    Layout::RebuildMarked();
    SetOffset(axis, Clamp01(position) * MaxOffset(axis));
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) {
    const Vec2 now = Content().AnchoredPosition();
    Content().SetAnchoredPosition({m_horizontal ? position.x : now.x, m_vertical ? position.y : now.y});
}

void ScrollView::OnDragPossible(const PointerEvent&) {
    StopMoving();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first pointer keeps the drag; a second one is ignored until that drag ends.
    if (m_dragPointer || !m_content || !IsRunning()) return;
    m_dragPointer = event.pointer;
    grabbed();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (m_dragPointer != event.pointer || !m_content) return;
    const Node& viewport = Viewport().GetNode();
    // The difference of two converted points gives the pull in the viewport's units, whatever the
    // canvas scale.
    const Vec2 pull = ScreenToLocal(viewport, event.position) - ScreenToLocal(viewport, event.position - event.delta);
    const Vec2 before = Overshoot();
    const Vec2 after = Overshoot(pull);
    // The part of the pull that lies beyond the bounds counts for less, the further out it is.
    const Vec2 room = glm::max(1.0f - glm::abs(before) / glm::max(Viewport().Size() / 2.0f, 1.0f), 0.0f);
    const Vec2 follow = m_elastic ? glm::max(room, 0.1f) * kStretch : Vec2(0);
    // In a viewport 400 long with the content already 100 out, a further pull of 10 has room 0.5
    // and follow 0.25, so the content moves 2.5. Without elasticity it does not move.
    const Vec2 shift = OnScrollingAxes(pull - (after - before) * (1.0f - follow));
    m_draggedThisFrame += shift;
    MoveBy(shift);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_dragPointer == event.pointer) m_dragPointer.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!m_content || m_wheelStep == 0) return;
    const Axis axis = m_vertical ? kAxisY : kAxisX;
    grabbed();
    SetOffset(axis, Offset(axis) - event.wheel * m_wheelStep);
}

void ScrollView::Describe(Fields& fields) {
    fields("content", m_content);
    fields("horizontal", m_horizontal);
    fields("vertical", m_vertical);
    fields("elastic", m_elastic);
    fields("inertia", m_inertia);
    fields("wheelStep", m_wheelStep);
}

void ScrollView::OnDisable() {
    // A pointer left here would make OnBeginDrag turn down later drags.
    m_dragPointer.reset();
    StopMoving();
}

void ScrollView::OnLateUpdate() {
    if (!m_content) return;
    Layout::RebuildMarked();
    const float seconds = Clock::UnscaledDelta();
    const Vec2 dragged = std::exchange(m_draggedThisFrame, {});
    // A pointer that lifted in this frame still counts through what it dragged. At 1/60 s, 10
    // units are 600 a second, and a third of the way there from 0 gives 200.
    if (m_inertia && (IsDragging() || dragged != Vec2(0))) {
        m_velocity = Lerp(m_velocity, dragged / seconds, kSpeedSmoothing * seconds);
    }
    if (!IsDragging()) Coast(seconds);
    if (!m_elastic) MoveBy(-Overshoot());

    const Vec2 position = Content().AnchoredPosition();
    // Compared with the previous late update, so several moves in one frame raise the signal once.
    if (std::exchange(m_lastPosition, position) != position) scrolled();
}

void ScrollView::SetContent(Rect& content) {
    m_content = content;
}

Box2 ScrollView::ContentBox() const {
    const Rect& content = Content();
    const Vec2 size = content.Size() * glm::abs(Vec2(content.GetNode().LocalScale()));
    // Content 100 tall with its pivot at the top, in a viewport 300 tall, counts as 300 hanging
    // from that pivot. It rests with the tops level, and its largest offset is 0.
    const Vec2 widened = glm::max(size, Viewport().Size());
    const Vec2 min = Vec2(content.GetNode().LocalPosition()) - widened * content.Pivot();
    return {min, min + widened};
}

Vec2 ScrollView::Overshoot(Vec2 shift) const {
    const Box2 view = Viewport().LocalBox();
    const Box2 content = ContentBox();
    // Positive when the left or bottom edge has come inside the view, negative for the right or
    // top one. Moving by the negated result brings the content back.
    return OnScrollingAxes(glm::max(content.min + shift - view.min, 0.0f) +
                           glm::min(content.max + shift - view.max, 0.0f));
}

Vec2 ScrollView::OnScrollingAxes(Vec2 vector) const {
    return {m_horizontal ? vector.x : 0, m_vertical ? vector.y : 0};
}

void ScrollView::MoveBy(Vec2 shift) {
    // Rounding leaves crumbs of overshoot, which would otherwise keep the content, and all on it, moving for ever.
    constexpr float kCrumb = 0.002f;
    if (glm::length(shift) > kCrumb) SetContentAnchoredPosition(Content().AnchoredPosition() + shift);
}

void ScrollView::Coast(float seconds) {
    const Vec2 overshoot = Overshoot();
    Vec2 shift{0};
    for (const Axis axis : {kAxisX, kAxisY}) {
        float& speed = m_velocity[axis];
        if (m_elastic && overshoot[axis] != 0) {
            float distance = overshoot[axis];
            Spring(distance, speed, seconds);
            shift[axis] = distance - overshoot[axis];
        } else {
            // About 9 percent of the speed is left after a second of coasting.
            speed = m_inertia && std::abs(speed) > kRestSpeed ? speed * std::exp(-kFriction * seconds) : 0;
            shift[axis] = speed * seconds;
        }
    }
    MoveBy(shift);
}

}  // namespace tide

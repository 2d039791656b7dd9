/*
 * Turns pointer events into a pressed state and draws that state as a short squash. Each change of
 * press goes through `SetPress`, which keeps the scale drawn at that moment as the start of the
 * next ease. `DrawnScale` then works out the present scale from the clock, so nothing here has to
 * tick. `Affect` hands the result to the branch as a warp.
 */
#include "engine/canvas/control.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/branch_state.h"
#include "engine/core/guard.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "platform/clock.h"
#include "platform/slot.h"

namespace tide {
namespace {

constexpr float kSquashSeconds = 0.07f;

Slot<Signal<Control&>> g_anyTapped;

}  // namespace

Signal<Control&>& Control::AnyTapped() {
    return *g_anyTapped;
}

void Control::SetInteractable(bool interactable) {
    m_interactable = interactable;
    if (!interactable) SetPress(std::nullopt, false);
}

bool Control::CanRespond() const {
    return IsRunning() && m_interactable && BranchState::Of(GetNode()).interactable;
}

// The first pointer down owns the press; a second finger is ignored until that one is released or
// the press is cleared.
void Control::OnPointerDown(const PointerEvent& event) {
    if (!m_pointer && CanRespond()) SetPress(event.pointer, true);
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (m_pointer == event.pointer) SetPress(std::nullopt, false);
}

// Leaving keeps `m_pointer` and clears only the inside flag, so the same finger can slide back on
// and press again.
void Control::OnPointerEnter(const PointerEvent& event) {
    if (m_pointer == event.pointer) SetPress(m_pointer, true);
}

void Control::OnPointerExit(const PointerEvent& event) {
    if (m_pointer == event.pointer) SetPress(m_pointer, false);
}

void Control::Affect(BranchState& state) const {
    state.grey |= m_greyWhenOff && !m_interactable;
    const float scale = DrawnScale();
    if (scale == 1) return;
    // Scaling about the centre c is a shift by c * (1 - scale) and then a plain scale. With c at
    // 100 and a scale of 0.93, the shift is 7 and 100 * 0.93 + 7 is 100 again.
    const Vec3 centre = GetNode().ToWorld(Vec3(GetRect().LocalBox().Center(), 0));
    state.warp = glm::scale(glm::translate(state.warp.value_or(Mat4(1)), centre * (1 - scale)), Vec3(scale));
}

void Control::Describe(Fields& fields) {
    fields("interactable", m_interactable);
    fields("greyWhenOff", m_greyWhenOff);
    fields("silent", m_silent);
    fields("squash", m_squash);
}

void Control::OnDisable() {
    SetPress(std::nullopt, false);
    // This must follow `SetPress`, which stores the scale drawn so far. Starting from 1, the
    // control comes back at full size with no leftover ease.
    m_scaleAtChange = 1;
}

void Control::AnnounceTap() {
    if (!m_silent) Guarded("tap listener", [this] { AnyTapped()(*this); });
}

void Control::SetPress(std::optional<int> pointer, bool inside) {
    const bool wasPressed = IsPressed();
    // Read before the press fields and the time change, since `DrawnScale` depends on them;
    // otherwise a release halfway through a squash would jump.
    m_scaleAtChange = DrawnScale();
    m_changeTime = Clock::RealTime();
    m_pointer = pointer;
    m_pointerInside = inside;
    if (IsPressed() != wasPressed) OnPressedChanged();
}

float Control::DrawnScale() const {
    const float target = IsPressed() ? m_squash : 1;
    // Halfway, 0.035 s after a press from rest, progress is 0.5 and a squash of 0.93 is drawn at
    // 0.965.
    const float progress = static_cast<float>(Clock::RealTime() - m_changeTime) / kSquashSeconds;
    return progress >= 1 ? target : Lerp(m_scaleAtChange, target, progress);
}

}  // namespace tide

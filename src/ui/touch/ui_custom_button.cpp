/*
 * Adds a cool-down and long-press detection to the plain button. A click starts the cool-down,
 * which the update counts down while the button is not interactable. A press records its time and
 * pointer, and the update raises the start signal once it has lasted long enough. Release, exit
 * and disabling all end the press through one helper.
 */
#include "ui/touch/ui_custom_button.h"

#include "engine/canvas/image.h"
#include "engine/input/pointers.h"
#include "engine/scene/fields.h"
#include "platform/clock.h"

namespace tide {

TIDE_COMPONENT(UICustomButton);

void UICustomButton::OnPointerClick(const PointerEvent& event) {
    if (!CanRespond()) return;
    Button::OnPointerClick(event);
    // The click's handlers may have disabled the button. OnDisable has then already run and would
    // not clear a cool-down started here.
    if (m_timeCD > 0 && IsRunning()) SetCoolDown(m_timeCD);
}

void UICustomButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    // A new press replaces the one before: a long press under way ends before the new time is
    // taken.
    ForgetPress();
    m_downStamp = Now();
    m_downPointer = event.pointer;
}

void UICustomButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    ForgetPress();
}

void UICustomButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    ForgetPress();
}

void UICustomButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("imageProgress", m_imageProgress);
    fields("timeCD", m_timeCD);
    fields("timeLP", m_timeLP);
    fields("ignoreTimeScale", m_ignoreTimeScale);
    fields("clickAfterLP", m_clickAfterLP);
    fields("pressedScale", m_pressedScale);
    fields("scaleTweenTime", m_scaleTweenTime);
    fields("scaleEase", m_scaleEase);
}

void UICustomButton::OnUpdate() {
    if (m_waitCD > 0) SetCoolDown(m_waitCD - (m_ignoreTimeScale ? Clock::UnscaledDelta() : Clock::Delta()));
    if (!m_downPointer || m_timeLP <= 0 || m_triggerLP || Now() <= m_downStamp + m_timeLP) return;
    if (!m_clickAfterLP) Pointers::CancelClick(*m_downPointer);
    m_triggerLP = true;
    onLongPressStart();
}

void UICustomButton::OnDisable() {
    Button::OnDisable();
    if (m_waitCD > 0) SetCoolDown(0);
    ForgetPress();
}

void UICustomButton::OnPressedChanged() {
    Button::OnPressedChanged();
    if (m_pressedScale == Vec3(1)) return;
    const Vec3 wanted = IsPressed() ? m_pressedScale : Vec3(1);
    m_scaleTween.Kill();
    if (m_scaleTweenTime > 0 && IsRunning()) {
        m_scaleTween = Tweens::Scale(GetNode(), wanted, m_scaleTweenTime).Eased(FindEase(m_scaleEase).value());
    } else {
        GetNode().SetLocalScale(wanted);
    }
}

void UICustomButton::SetCoolDown(float seconds) {
    m_waitCD = std::max(seconds, 0.0f);
    SetInteractable(m_waitCD == 0);
    // With a cool-down of 2 seconds and 0.5 left, the image is 1 - 0.5 / 2 = 0.75 full.
    if (m_imageProgress) m_imageProgress->SetFill(1 - m_waitCD / m_timeCD);
}

void UICustomButton::ForgetPress() {
    m_downPointer.reset();
    // The flag is cleared before the signal, so a handler that leads back here does not raise it
    // twice.
    if (std::exchange(m_triggerLP, false)) onLongPressEnd();
}

double UICustomButton::Now() const {
    return m_ignoreTimeScale ? Clock::RealTime() : Clock::GameTime();
}

}  // namespace tide

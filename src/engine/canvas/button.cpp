/*
 * Turns clicks and presses into signals, timing each press with a routine when `longPressed` has a
 * listener.
 */
#include "engine/canvas/button.h"

#include "engine/input/pointers.h"
#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
    if (!CanRespond()) return;
    AnnounceTap();
    m_onClick();
    clicked();
}

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("onClick", m_onClick);
    fields("longPressSeconds", m_longPressSeconds);
}

void Button::OnPressedChanged() {
    // Any change ends the earlier wait, so a release before `m_longPressSeconds` raises nothing.
    m_longPress.Stop();
    if (IsPressed() && !longPressed.IsEmpty()) m_longPress = StartRoutine(AwaitLongPress());
}

Routine Button::AwaitLongPress() {
    co_await RealSeconds(m_longPressSeconds);
    // Comes before the listeners run, so that the release to follow is no click.
    Pointers::CancelClick(PressingPointer().value());
    longPressed();
}

}  // namespace tide

#pragma once

#include "engine/canvas/control.h"
#include "engine/scene/action_link.h"

namespace tide {

/// A control that is clicked. A click runs its authored action and then its listeners.
class Button : public Control, public ClickHandler {
public:
    Signal<> clicked;
    /// With a listener here, a press held long enough raises it and is no click.
    Signal<> longPressed;

    /// Clicks it from code, if it can respond.
    void Click() { OnPointerClick({}); }

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnPressedChanged() override;

private:
    Routine AwaitLongPress();

    ActionLink m_onClick;
    float m_longPressSeconds = 0.5f;
    RoutineHandle m_longPress;
};

}  // namespace tide

#pragma once

#include "engine/canvas/control.h"

namespace tide {

class Toggle;

/// Keeps at most one of its toggles on, as for tabs.
class ToggleGroup final : public Component {
public:
    /// The toggle that is on, if any.
    Ref<Toggle> Current() const { return m_current; }

    void Describe(Fields& fields) override;

private:
    friend class Toggle;

    /// Whether a tap may switch the current toggle off.
    bool m_allowNone = false;
    Ref<Toggle> m_current;
};

/// A control that a tap switches on or off. It shows one node while on and another while off; both are optional.
class Toggle : public Control, public ClickHandler {
public:
    Signal<bool> changed;
    /// A tap, after the state it gave has been told.
    Signal<> clicked;

    bool IsOn() const { return m_on; }
    /// Raises `changed` if the state is new, after the group's previous toggle has raised its own.
    void SetOn(bool on) { Set(on, true); }
    void SetOnQuietly(bool on) { Set(on, false); }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;

private:
    void Set(bool on, bool notify);
    void ShowState();
    void TellGroup(bool notify);

    bool m_on = false;
    Ref<Node> m_onMark;
    Ref<Node> m_offMark;
    Ref<ToggleGroup> m_group;
};

}  // namespace tide

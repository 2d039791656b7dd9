#pragma once

#include <optional>

#include "engine/canvas/canvas_component.h"
#include "engine/core/signal.h"
#include "engine/input/pointer_handler.h"

namespace tide {

/// Base of what the player operates: buttons, toggles, sliders. It is hit through the graphics on or below its node.
/// It squashes while pressed and greys while not interactable. The squash is only drawn, so it never disturbs a tween
/// on the node, nor slips the control from under the finger.
class Control : public CanvasComponent, public PressHandler, public HoverHandler {
public:
    /// Raised for every tap that any control accepts, unless the control is silent: where the game plays its sound.
    static Signal<Control&>& AnyTapped();

    /// Its own switch.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Running and interactable, as are all the groups above it.
    bool CanRespond() const;
    /// Held down, with the pointer still on it.
    bool IsPressed() const { return m_pointer && m_pointerInside; }

    /// The size it is drawn at while pressed; 1 for no squash.
    void SetSquash(float scale) { m_squash = scale; }
    void SetGreyWhenOff(bool grey) { m_greyWhenOff = grey; }
    /// For a control that has a sound of its own.
    void SetSilent(bool silent) { m_silent = silent; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void Affect(BranchState& state) const override;
    void Describe(Fields& fields) override;

protected:
    void OnDisable() override;
    /// `IsPressed` has a new value.
    virtual void OnPressedChanged() {}

    std::optional<int> PressingPointer() const { return m_pointer; }
    void AnnounceTap();

private:
    void SetPress(std::optional<int> pointer, bool inside);
    float DrawnScale() const;

    bool m_interactable = true;
    bool m_greyWhenOff = true;
    bool m_silent = false;
    float m_squash = 0.93f;

    std::optional<int> m_pointer;
    bool m_pointerInside = false;
    float m_scaleAtChange = 1;
    double m_changeTime = 0;
};

}  // namespace tide

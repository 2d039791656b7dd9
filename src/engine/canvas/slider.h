#pragma once

#include "engine/canvas/control.h"

namespace tide {

class Image;

/// A value from 0 to 1 along its rect, from the left. It fills an image and moves a knob along the knob's parent; both
/// are optional. One that is not interactable is a progress bar.
class Slider final : public Control, public DragHandler {
public:
    Slider();

    Signal<float> changed;

    float Value() const { return m_value; }
    /// Raises `changed` if the value is new.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override { ShowValue(); }

private:
    void Follow(const PointerEvent& event);
    void ShowValue();

    float m_value = 0;
    Ref<Image> m_fill;
    Ref<Rect> m_knob;
};

}  // namespace tide

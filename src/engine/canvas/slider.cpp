/*
 * Turns a pointer's place along a track into a value from 0 to 1 and shows it. Press and drag both
 * go through Follow, which ignores pointers other than the pressing one, and then through
 * SetValue.
 */
#include "engine/canvas/slider.h"

#include <utility>

#include "engine/canvas/canvas_space.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"

namespace tide {

TIDE_COMPONENT(Slider);

Slider::Slider() {
    SetSquash(1);
    SetGreyWhenOff(false);
}

void Slider::SetValue(float value) {
    value = Clamp01(value);
    // The value is stored before the signal goes out, so a handler that sets the same value again
    // ends here.
    if (std::exchange(m_value, value) == value) return;
    ShowValue();
    changed(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (PressingPointer() == event.pointer) AnnounceTap();
    Follow(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    Follow(event);
}

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", m_value);
    fields("fill", m_fill);
    fields("knob", m_knob);
}

void Slider::Follow(const PointerEvent& event) {
    if (PressingPointer() != event.pointer) return;
    const Node& track = m_knob ? *m_knob->GetNode().Parent() : GetNode();
    const Box2 box = track.GetRect().LocalBox();
    // On a track from -100 to 100, a pointer at 50 gives 0.75. SetValue clamps what lies past the
    // ends.
    SetValue(InverseLerp(box.min.x, box.max.x, ScreenToLocal(track, event.position).x));
}

void Slider::ShowValue() {
    if (m_fill) m_fill->SetFill(m_value);
    if (m_knob) m_knob->SetAnchors({m_value, m_knob->AnchorMin().y}, {m_value, m_knob->AnchorMax().y});
}

}  // namespace tide

/*
 * Keeps one flag and shows the node that matches it; a tap flips the flag through SetOn.
 */
#include "ui/widgets/toggle_sprite_swap.h"

#include "engine/canvas/button.h"
#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(ToggleSpriteSwap);

void ToggleSpriteSwap::SetOn(bool on) {
    m_isOn = on;
    // Both nodes are required, and already when the component awakes.
    m_onTrans->SetActive(on);
    m_offTrans->SetActive(!on);
}

void ToggleSpriteSwap::Describe(Fields& fields) {
    fields("onTrans", m_onTrans);
    fields("offTrans", m_offTrans);
    fields("isOn", m_isOn);
}

void ToggleSpriteSwap::OnStart() {
    const Ref<Button> button = Require<Button>(GetNode());
    button->SetSquash(1);
    button->clicked.Add(Bind(this, &ToggleSpriteSwap::Click));
}

void ToggleSpriteSwap::Click() {
    SetOn(!m_isOn);
    // Raised after the switch, so a listener that reads IsOn() gets the new state.
    onValueChanged(m_isOn);
}

}  // namespace tide

/*
 * Passes each click of the Button on its own node to `OnTapAction`; without a Button or a callback
 * nothing happens.
 */
#include "minigames/insect/ui_qte_area_tap_btn.h"

#include "engine/canvas/button.h"
#include "engine/scene/node.h"

namespace tide {

TIDE_COMPONENT(UIQTEAreaTapBtn);

void UIQTEAreaTapBtn::OnAwake() {
    if (const Ref<Button> button = GetNode().Get<Button>()) button->clicked.Add(Bind(this, &UIQTEAreaTapBtn::OnClick));
}

void UIQTEAreaTapBtn::OnClick() {
    if (OnTapAction) OnTapAction();
}

}  // namespace tide

#include "ui/touch/click_catchers.h"

#include "engine/input/pointers.h"

namespace tide {

TIDE_COMPONENT(NoDrawingGraphic);
TIDE_COMPONENT(UIEmptyClicker);
TIDE_COMPONENT(UIEmptyImage);
TIDE_COMPONENT(UIPassClicker);

// The click climbs from the collider that was hit to the nearest handler, so it also reaches that of a level's object.
void UIPassClicker::OnPointerClick(const PointerEvent& event) {
    Pointers::ClickBeneath(GetNode(), event);
}

}  // namespace tide

#pragma once

#include <string>

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace tide {

class EntityPickupObject;

/// Takes the taps on a pickable model and decides whether one starts the object's pick-up.
class ModelClick final : public Component, public ClickHandler {
public:
    void SetOwner(Ref<EntityPickupObject> owner);
    Ref<EntityPickupObject> Owner() const { return m_owner; }
    /// The owner's object name; empty without one.
    std::string GetOwnerName() const;

    void OnPointerClick(const PointerEvent& event) override;

    int m_curClickNum = 0;
    /// Taps an easter egg needs.
    int m_totalClickNum = 0;

private:
    Ref<EntityPickupObject> m_owner;
};

}  // namespace tide

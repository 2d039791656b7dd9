#pragma once

#include "data/unlocks/unlock_type.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "framework/events/event_group.h"

namespace tide {

/// On the button that leads to a feature: hidden, then shown but locked, then open, as the player advances. Author it
/// active, since it subscribes when it starts and then hides itself: `<With.UIUnlockEntry type="102" lock="Lock"/>`.
class UIUnlockEntry final : public Component {
public:
    /// A tap on the open entry. A tap on a locked one only shows the feature's tip.
    Signal<> OnClicked;

    tide::UnlockType UnlockType() const { return static_cast<tide::UnlockType>(m_type); }

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void Refresh();
    void Click();

    int m_type = 0;
    Ref<Node> m_lockImage;
    bool m_unlocked = false;
    EventGroup m_events;
};

}  // namespace tide

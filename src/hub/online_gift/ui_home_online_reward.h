#pragma once

#include "engine/scene/component.h"
#include "framework/events/event_group.h"

namespace tide {

class Animator;
class Countdown;
class Image;

/// The home's button of the online gift: the time to the next gift, a glow once it can be claimed. It sits on a holder
/// on the button, and goes on listening while the button is hidden.
class UIHomeOnlineReward final : public Component {
public:
    /// At the start, on each claim and unlock, and on every refresh of the home.
    void RefreshOnlineReward();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnOnlineRewardClick();

    Ref<Countdown> m_info;
    Ref<Node> m_effect;
    Ref<Image> m_icon;
    Ref<Animator> m_animator;
    EventGroup m_events;
};

}  // namespace tide

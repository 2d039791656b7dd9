#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "publisher/offers/home_ad_event.h"

namespace tide {

class Animator;
class Button;
class Countdown;
class Text;

TIDE_ENUM(AdType, "AddCustomer AddDiamond AddCoin");

/// The home's button of one video offer. It asks for its offer's chance when it is made, and then shows for a minute
/// when the offer wins, or until the reward has been granted.
class UIHomeAdButton final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Reset();
    void OnShow(const HomeAdShowEvent& event);
    void OnHide(const HomeAdHideEvent& event);

    tide::AdType m_adType = tide::AdType::AddCustomer;
    Ref<Text> m_countDownText;
    Ref<Countdown> m_countDown;
    Ref<Node> m_obj;
    Ref<Button> m_adButton;
    Ref<Animator> m_animator;
    bool m_counting = false;
};

/// Tells for a few seconds that customers are on their way.
class UIHomeAdCustomerTips final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnAddCustomer(const AddCustomerEvent&);

    Ref<Node> m_tips;
    float m_showTime = 3;
    float m_elapsed = 0;
    bool m_running = false;
};

}  // namespace tide

#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tide {

class Button;

/// The star rating that asks a happy player for the store's rating. Nothing in the game opens it yet.
class UIRatePanel final : public Component {
public:
    static constexpr int StartCountToSendRating = 5;

    static Ref<UIRatePanel> instance();

    void OpenRatePanel();
    void ClosePopup();
    /// Star k, from 0.
    void TapStar(int k);
    void Rate();
    int CurrentRateStars() const { return m_currentRateStars; }

    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    void OnDestroy() override;

    Ref<Button> m_closePopupButton;
    Ref<Button> m_rateStateButton;
    /// Each with a button, and its fill as the child "Fill".
    std::vector<Ref<Node>> m_starButtons;
    Ref<Node> m_content;
    int m_currentRateStars = 0;
};

/// Keeps its object across scene loads.
class UIRateDontDestroy final : public Component {
private:
    void OnAwake() override;
};

}  // namespace tide

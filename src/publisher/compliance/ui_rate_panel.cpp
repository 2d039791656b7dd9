/*
 * Keeps one rating panel reachable through a global slot and alive across scene loads. Tapping a
 * star stores the rating and brings up the rate button, which reads that rating when pressed.
 * Opening and closing only switch the content node, so the component and its listeners stay.
 */
#include "publisher/compliance/ui_rate_panel.h"

#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "engine/scene/find.h"
#include "platform/slot.h"
#include "publisher/sdk/marlow_sdk_utils.h"

namespace tide {
namespace {

Slot<Ref<UIRatePanel>> g_instance;

}  // namespace

TIDE_COMPONENT(UIRatePanel);
TIDE_COMPONENT(UIRateDontDestroy);

Ref<UIRatePanel> UIRatePanel::instance() {
    return *g_instance;
}

void UIRatePanel::OnAwake() {
    *g_instance = Ref<UIRatePanel>(this);
    for (std::size_t k = 0; k < m_starButtons.size(); ++k) {
        // k is captured by value, so each button keeps its own index after the loop.
        m_starButtons[k]->Get<Button>()->clicked.Add(Bind(this, [this, k] { TapStar(static_cast<int>(k)); }));
    }
    if (m_closePopupButton) m_closePopupButton->clicked.Add(Bind(this, &UIRatePanel::ClosePopup));
    if (m_rateStateButton) m_rateStateButton->clicked.Add(Bind(this, &UIRatePanel::Rate));
    GetNode().KeepAcrossLoads();
}

void UIRatePanel::OnDestroy() {
    // Another panel may have taken the slot since, and its entry must survive.
    if (*g_instance == Ref<UIRatePanel>(this)) *g_instance = nullptr;
}

void UIRatePanel::TapStar(int k) {
    for (int i = 0; i < static_cast<int>(m_starButtons.size()); ++i) {
        // Tapping k = 2 fills stars 0, 1 and 2, empties the others and stores 3.
        if (const Ref<Node> fill = FindIn(*m_starButtons[i], "Fill")) fill->SetActive(k >= i);
    }
    m_currentRateStars = k + 1;
    if (m_rateStateButton) m_rateStateButton->GetNode().SetActive(true);
}

void UIRatePanel::Rate() {
    // Four stars or fewer just close the panel.
    if (m_currentRateStars >= StartCountToSendRating) MarlowSdkUtils::InAppRating();
    ClosePopup();
}

void UIRatePanel::OpenRatePanel() {
    if (m_content) m_content->SetActive(true);
}

void UIRatePanel::ClosePopup() {
    if (m_content) m_content->SetActive(false);
}

void UIRatePanel::Describe(Fields& fields) {
    fields("closePopupButton", m_closePopupButton);
    fields("rateStateButton", m_rateStateButton);
    fields("starButtons", m_starButtons);
    fields("content", m_content);
}

void UIRateDontDestroy::OnAwake() {
    GetNode().KeepAcrossLoads();
}

}  // namespace tide

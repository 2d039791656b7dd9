/*
 * Shows a home offer's button for a minute when its event arrives, and a passing tip when
 * customers have been added. Both components listen on the shared event manager from OnStart to
 * OnDestroy. For the button, a show event starts the countdown, and either its end or a hide event
 * leads back to Reset. The tip counts its own time in OnUpdate instead.
 */
#include "publisher/offers/ui_home_ad_button.h"

#include "engine/canvas/button.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "framework/time/time_util.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "publisher/offers/ui_home_ad_manager.h"
#include "ui/widgets/countdown.h"

namespace tide {
namespace {

// In seconds; used for the resting text as well as for the countdown, so the two agree.
constexpr int kShowSeconds = 60;

std::string InSeconds(int secondsLeft) {
    return Format("{0}秒", secondsLeft);
}

std::string_view AnimationOf(AdType type) {
    switch (type) {
        case AdType::AddCustomer: return "Ani_ui_xuanchuan01";
        case AdType::AddDiamond: return "Ani_ui_zuanshi01";
        case AdType::AddCoin: return "Ani_ui_xianjin01";
    }
    // Reached only by a value outside the enum.
    return {};
}

}  // namespace

TIDE_COMPONENT(UIHomeAdButton);
TIDE_COMPONENT(UIHomeAdCustomerTips);

void UIHomeAdButton::Describe(Fields& fields) {
    fields("AdType", m_adType);
    fields("CountDownText", m_countDownText);
    fields("Countdown", m_countDown);
    fields("Obj", m_obj);
    fields("AdButton", m_adButton);
    fields("Animator", m_animator);
}

void UIHomeAdButton::OnStart() {
    // The wording is the same function that Reset uses, so the text keeps its form when counting
    // starts.
    m_countDown->SetWording(&InSeconds);
    Reset();
    EventManager::Instance()->AddListener(this, &UIHomeAdButton::OnShow);
    EventManager::Instance()->AddListener(this, &UIHomeAdButton::OnHide);
    // Asked last, so that a show event sent during this call finds the listener in place.
    if (const Ref<UIHomeAdManager> offers = UIHomeAdManager::Instance()) offers->IsShowAd(m_adType);
}

void UIHomeAdButton::OnDestroy() {
    // The event manager may already be gone when the scene is torn down.
    if (const Ref<EventManager> events = EventManager::Instance()) {
        events->RemoveListener(this, &UIHomeAdButton::OnShow);
        events->RemoveListener(this, &UIHomeAdButton::OnHide);
    }
}

void UIHomeAdButton::Reset() {
    // Clearing the flag lets the next show event start a new minute.
    m_counting = false;
    m_obj->SetActive(false);
    if (m_adButton) m_adButton->SetInteractable(false);
    m_countDownText->SetText(InSeconds(kShowSeconds));
}

void UIHomeAdButton::OnShow(const HomeAdShowEvent& event) {
    // Every button hears the events of all offers and has to pick out its own.
    if (event.AdType != m_adType) return;
    m_obj->SetActive(true);
    if (m_adButton) m_adButton->SetInteractable(true);
    if (m_animator) m_animator->Play(AnimationOf(m_adType));
    // A second win does not make the minute longer.
    if (m_counting) return;
    m_counting = true;
    // Takes the end time and the full length: started at 1000, it runs to 1060 and then calls
    // Reset, which hides the offer.
    m_countDown->Run(TimeUtil::GetNowUnixTimeSeconds() + kShowSeconds, kShowSeconds,
                     Bind(this, &UIHomeAdButton::Reset));
}

void UIHomeAdButton::OnHide(const HomeAdHideEvent& event) {
    if (event.AdType == m_adType) Reset();
}

void UIHomeAdCustomerTips::Describe(Fields& fields) {
    fields("Tips", m_tips);
    fields("ShowTime", m_showTime);
}

void UIHomeAdCustomerTips::OnStart() {
    m_tips->SetActive(false);
    EventManager::Instance()->AddListener(this, &UIHomeAdCustomerTips::OnAddCustomer);
}

void UIHomeAdCustomerTips::OnDestroy() {
    if (const Ref<EventManager> events = EventManager::Instance()) {
        events->RemoveListener(this, &UIHomeAdCustomerTips::OnAddCustomer);
    }
}

void UIHomeAdCustomerTips::OnAddCustomer(const AddCustomerEvent&) {
    m_tips->SetActive(true);
    // Another event while the tip is showing starts its time again from zero.
    m_elapsed = 0;
    m_running = true;
}

void UIHomeAdCustomerTips::OnUpdate() {
    if (!m_running) return;
    m_elapsed += Clock::Delta();
    // Frame times are added up, so the tip goes on the first frame at or past the limit: with 3
    // seconds, a sum of 2.99 still shows it.
    if (m_elapsed < m_showTime) return;
    m_tips->SetActive(false);
    m_running = false;
    m_showTime = 3;
}

}  // namespace tide

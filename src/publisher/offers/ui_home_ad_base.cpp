#include "publisher/offers/ui_home_ad_base.h"

#include "data/player_event.h"
#include "engine/text/text.h"
#include "platform/format.h"
#include "publisher/sdk/sdk_manager.h"

namespace tide {

void UIHomeAdBase::OnCreate() {
    m_cd = static_cast<float>(m_counter.CoolDown());
    m_limit = m_counter.Limit();
    // A count from before the latest refresh is stored as 0 at once.
    if (m_counter.Today() == 0) m_counter.Reset();
    m_todayTimes = m_counter.Today();
    OnClick("CloseBtn", &UIHomeAdBase::OnCloseBtnClick);
    OnClick("adBtn", &UIHomeAdBase::OnBtnClick);
    m_adBtn = Find("adBtn");
    m_changeValue = Find<Text>("changeValue");
    Find<Text>("CdTime")->SetText(Format("今日次数{0}/{1}", m_limit - m_todayTimes, m_limit));
    EventGrouper.AddListener<PlayerEvent::NewDay>(this, &UIHomeAdBase::OnNewDay);
    ShowReward(*m_changeValue);
}

void UIHomeAdBase::OnNewDay() {
    m_counter.Reset();
    m_todayTimes = 0;
}

void UIHomeAdBase::PlayVideo(std::string_view description, Callback<> grant) {
    if (m_todayTimes >= m_limit) return ShowTimesTips();
    const HomeAdCounter counter = m_counter;
    const Ref<UIHomeAdBase> window(this);
    // Unbound: a watched video is paid for even if the window has gone meanwhile.
    SDKManager::Instance()->PlayAd(
        [counter, window, grant](bool rewarded) {
            if (!rewarded) return;
            counter.CountVideo();
            if (window) window->OnCloseBtnClick();
            grant();
        },
        description);
}

}  // namespace tide

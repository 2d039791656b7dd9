/*
 * Shows one banner that follows the market's current thief state and two that appear for a fixed
 * time after an event. An event that comes before the layout is ready sets a flag, which the next
 * refresh turns into a banner.
 */
#include "hall/thief/ui_thief_tips.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"
#include "framework/module/orvex_engine.h"
#include "market/customers/market_manager.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_WINDOW(UIThiefTips);

void UIThiefTips::Open() {
    UITools::OpenWindow<UIThiefTips>();
}

void UIThiefTips::OnCreate() {
    m_TipsPanel = Find("tipspanel");
    m_ThiefComing = Find("thiefcoming");
    m_ThiefSteal = Find("thiefleave");
    m_ThiefCaught = Find("thiefcaught");
    for (const Ref<Node>& banner : {m_ThiefComing, m_ThiefSteal, m_ThiefCaught}) banner->SetActive(false);
}

void UIThiefTips::OnRefresh() {
    RefreshThiefExistence();
    // `exchange` clears the flag before the banner starts, so one early event isn't shown again at
    // the next refresh.
    if (std::exchange(m_stealPending, false)) RefreshForThiefSteal();
    if (std::exchange(m_caughtPending, false)) RefreshForThiefCaught();
}

void UIThiefTips::RefreshThiefExistence() {
    // The banners may be told of a thief while their layout is still loading; `OnRefresh` catches up.
    if (!IsPrepare()) return;
    const Ref<MarketManager> market = MarketManager::Instance();
    // Without a market the banner is hidden.
    m_ThiefComing->SetActive(market && market->NeedToShowThiefState());
}

void UIThiefTips::RefreshForThiefSteal() {
    if (!IsPrepare()) {
        m_stealPending = true;
        return;
    }
    // Finished handles are dropped before a new one is added, so the list doesn't grow with each
    // theft.
    std::erase_if(m_bannerRoutines, [](const RoutineHandle& routine) { return routine.IsDone(); });
    m_StealRoutine = OrvexEngine::StartCoroutine(ShowBanner(m_ThiefSteal));
    m_bannerRoutines.push_back(m_StealRoutine);
}

void UIThiefTips::RefreshForThiefCaught() {
    // Several catches before the layout is ready share this one flag and give one banner.
    if (!IsPrepare()) {
        m_caughtPending = true;
        return;
    }
    std::erase_if(m_bannerRoutines, [](const RoutineHandle& routine) { return routine.IsDone(); });
    m_CaughtRoutine = OrvexEngine::StartCoroutine(ShowBanner(m_ThiefCaught));
    m_bannerRoutines.push_back(m_CaughtRoutine);
}

Routine UIThiefTips::ShowBanner(Ref<Node> banner) {
    banner->SetActive(true);
    co_await Seconds(kBannerSeconds);
    banner->SetActive(false);
}

void UIThiefTips::OnDestroy() {
    // A waiting routine still has to switch its banner off, so it is stopped before it can resume
    // on a destroyed window.
    for (RoutineHandle& routine : m_bannerRoutines) routine.Stop();
    m_bannerRoutines.clear();
    m_StealRoutine = {};
    m_CaughtRoutine = {};
}

}  // namespace tide

/*
 * Shows the hire window with its three ways to draw, and a separate red dot component. Both only
 * read the counters in DataHire; clicks hand over to its lottery calls, which do the checking,
 * paying and counting. About once a second each polls DataHire again, so countdowns and dots catch
 * up with cooldowns that end and with draws made after a video.
 */
#include "workers/hire/ui_hire.h"

#include "data/config/constant_table.h"
#include "data/save/data_manager.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "framework/time/time_util.h"
#include "platform/clock.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "workers/hire/data_hire.h"

namespace tide {
namespace {

/// The time until the next draw while one is left today and it is cooling down; else what is left of today's.
std::string RemainText(int count, int limit, int lastTime, int coolDown) {
    // With a cooldown of 600 and a draw 200 seconds ago, 400 are left and shown as a countdown.
    // Once today's draws are used up, the cooldown no longer matters and the text reads 0 of the
    // limit.
    const int left = coolDown + lastTime - TimeUtil::GetNowUnixTimeSeconds();
    if (count < limit && left > 0) return TimeUtil::GetFormattedLeftTimeHMS(left);
    return Format("今日剩余{0}/{1}", limit - count, limit);
}

}  // namespace

TIDE_WINDOW(UIHire);
TIDE_COMPONENT(UIHireRed);

std::string UIHire::RemainCountText(int totalPaidDraws, int floorsLotteryNum) {
    // No guaranteed draw at all: nothing to count down to.
    if (floorsLotteryNum <= 0) return {};
    // Paid draws up to and including the guaranteed one, from 1 to the period. For a period of 10,
    // a total of 9 gives 1 and a total of 10 starts again at 10.
    return ToText(floorsLotteryNum - totalPaidDraws % floorsLotteryNum);
}

void UIHire::OnCreate() {
    m_hire = GetData<DataHire>();
    OnClick("BtnClose", &UIHire::Close);
    OnClick("BtnFreeHire", &UIHire::ClickFree);
    OnClick("BtnADHire", &UIHire::ClickVideo);
    OnClick("BtnCostHire", &UIHire::ClickDiamonds);
    m_txtFreeRemain = Find<Text>("TxtFreeRemain");
    m_txtADRemain = Find<Text>("TxtADRemain");
    m_txtCost = Find<Text>("TxtCost");
    m_txtRemainCount = Find<Text>("TxtRemainCount");
    m_freeRed = Find("freeRed");
    m_adRed = Find("adRed");
    m_guideArea = Find("HireGuideArea");
    // Reads m_hire and both dots, so it has to come after they are set.
    RefreshRedPoints();
}

void UIHire::OnRefresh() {
    m_txtCost->SetText(ToText(Constants().LotteryNeedCurrencyNum));
    RefreshCounters();
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (guides->IsDoingMyGuide(NewbieGuideType::Hire)) {
        guides->Add2DNewbieGuide(NewbieGuideType::Hire,
                                 {.target = m_guideArea, .clickAction = Bind(this, &UIHire::OnGuideStep)});
    }
}

void UIHire::OnUpdate() {
    m_sinceRefresh += Clock::Delta();
    if (m_sinceRefresh < 1) return;
    m_sinceRefresh = 0;
    RefreshCounters();
    RefreshRedPoints();
}

void UIHire::RefreshCounters() {
    const CfgConstantTable& constants = Constants();
    m_txtRemainCount->SetText(RemainCountText(m_hire->TotalADAndDiamondLotteryCount, constants.FloorsLotteryNum));
    m_txtFreeRemain->SetText(RemainText(m_hire->FreeLotteryCount, constants.LotteryFreeNum, m_hire->LastFreeLotteryTime,
                                        constants.LotteryFreeCD));
    m_txtADRemain->SetText(
        RemainText(m_hire->ADLotteryCount, constants.LotteryAdNum, m_hire->LastADLotteryTime, constants.LotteryAdCD));
}

void UIHire::RefreshRedPoints() {
    m_freeRed->SetActive(m_hire->CanFreeLottery(false));
    m_adRed->SetActive(m_hire->CanADLottery(false));
}

void UIHire::ClickFree() {
    m_hire->FreeLottery();
    // Goes dark at once; the next tick in OnUpdate sets it again by the real state.
    m_freeRed->SetActive(false);
    RefreshCounters();
}

void UIHire::ClickVideo() {
    // The draw comes only after the video, so the counters are left to OnUpdate.
    m_hire->ADLottery();
    m_adRed->SetActive(false);
}

void UIHire::ClickDiamonds() {
    m_hire->CostDiamondLottery(true);
    RefreshCounters();
}

void UIHire::OnGuideStep() {
    m_hire->DoLotteryGuide();
    Close();
}

void UIHireRed::Describe(Fields& fields) {
    fields("Red", m_red);
}

void UIHireRed::OnAwake() {
    m_hire = GetData<DataHire>();
}

void UIHireRed::OnUpdate() {
    m_sinceRefresh += Clock::Delta();
    if (m_sinceRefresh < 1) return;
    m_sinceRefresh = 0;
    Refresh();
}

void UIHireRed::Refresh() {
    if (!m_red) return;
    // Passing false keeps this poll from showing a tip every second. Diamond draws do not light
    // the dot.
    m_red->SetActive(m_hire->CanADLottery(false) || m_hire->CanFreeLottery(false));
}

}  // namespace tide

/*
 * Shows the online income as a whole number and redraws it on a timer once a hall record has been
 * handed in. Updates and taps are ignored until then.
 */
#include "hall/income/ui_exhibition_piggy_bank.h"

#include "data/config/constant_table.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "hall/data_exhibition_hall.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

float Now() {
    return static_cast<float>(Clock::GameTime());
}

}  // namespace

TIDE_COMPONENT(UIExhibitionPiggyBank);

void UIExhibitionPiggyBank::Init(Ref<DataExhibitionHall> data) {
    dataExhibition = data;
    // Without a constant table the default of 2 seconds between redraws stays.
    if (const CfgConstantTable* constants = UITools::GetConstant())
        refreshCD = static_cast<float>(constants->PiggybankRollTime);
    Refresh();
    bInited = true;
}

// The income is cut, not rounded, so 0.9 shows as 0.
void UIExhibitionPiggyBank::Refresh() {
    if (fullEffect) fullEffect->SetActive(false);
    if (progressText && dataExhibition)
        progressText->SetText(ToText(static_cast<int>(dataExhibition->GetOnlineIncome())));
}

void UIExhibitionPiggyBank::OnUpdate() {
    if (!bInited || Now() - lastRefreshTime <= refreshCD) return;
    Refresh();
    lastRefreshTime = Now();
}

void UIExhibitionPiggyBank::Onclick() {
    // The last click starts at -0.5, so even a tap at game time 0 passes: 0 - (-0.5) is not below
    // 0.5.
    if (!bInited || Now() - lastClickTime < kClickCD) return;
    lastClickTime = Now();
    if (static_cast<int>(dataExhibition->GetOnlineIncome()) <= 0) UITools::ShowTips("当前收益不足");
}

void UIExhibitionPiggyBank::Describe(Fields& fields) {
    fields("progressText", progressText);
    fields("fullEffect", fullEffect);
}

void UIExhibitionPiggyBank::DescribeActions(Actions& actions) {
    actions("Onclick", &UIExhibitionPiggyBank::Onclick);
}

}  // namespace tide

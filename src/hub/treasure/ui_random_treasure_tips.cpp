/*
 * Puts the reward's amount on a tip and keeps the caller's callback until the gain button runs it;
 * `Close` hides the tip without running it.
 */
#include "hub/treasure/ui_random_treasure_tips.h"

#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "platform/format.h"

namespace tide {

TIDE_COMPONENT(UIRandomTreasureTips);

void UIRandomTreasureTips::Open(const Reward& reward, Callback<> claim) {
    OpenAnim();
    m_amount->SetText(Format("+{0}", reward.Num));
    m_claim = std::move(claim);
}

void UIRandomTreasureTips::Describe(Fields& fields) {
    UICollectionTipBase::Describe(fields);
    fields("amount", m_amount);
}

void UIRandomTreasureTips::DescribeActions(Actions& actions) {
    actions("Gain", &UIRandomTreasureTips::GainRewardClick);
    actions("Close", &UIRandomTreasureTips::Close);
}

void UIRandomTreasureTips::GainRewardClick() {
    // The tip grants nothing itself, so `Open` must have stored a callback first.
    m_claim();
    Close();
}

}  // namespace tide

#pragma once

#include <string>

#include "data/config/reward.h"
#include "framework/events/event_group.h"
#include "platform/date_time.h"
#include "ui/tips/tips_section.h"

namespace tide {

/// The overlay's remaining panels. They belong to other features, and are here so that they cover any window.
class TipsPanels final : public TipsSection {
public:
    /// Either button hides the panel before its claim runs.
    void ShowOfflineIncomeTips(TimeSpan away, std::int64_t coins, Callback<> claimDoubled, Callback<> claim);
    void ShowIDFAReward();
    void OnGoingToSetting();
    void OnCloseIDFAWindow();
    void ShowRandomTreasureTips(const Reward& reward, Callback<> claim);
    /// Tells why there was no video, by the last failure that is known.
    void ShowFailedGetAdTips();
    void OnGetFailedAdErrorCode(int code, std::string message);
    void OnFailedAdClosed() { Show("UIFailedAdTips", false); }
    void ShowWorkerAttributeTips() { Show("UIWorkAttributeTips"); }
    void ShowWorkerStory(std::string story);

private:
    void OnAwake() override;
    void ClaimOfflineIncome(Callback<> claim);

    Callback<> m_claimDoubled;
    Callback<> m_claim;
    int m_errorAdCode = 0;
    std::string m_errorAdMsg;
    EventGroup m_events;
};

}  // namespace tide

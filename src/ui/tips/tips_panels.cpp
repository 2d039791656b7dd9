/*
 * Fills and shows panels of several features, and wires their buttons in OnAwake. The offline
 * claims wait in members from the showing until a tap. The latest ad failure arrives by event, and
 * is kept until another replaces it, to be read when the failure panel is shown. The IDFA and
 * treasure panels are run by components of their own, which this code opens and closes.
 */
#include "ui/tips/tips_panels.h"

#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "framework/util/game_log.h"
#include "hub/treasure/ui_random_treasure_tips.h"
#include "hub/weekend/data_universal_activity.h"
#include "platform/format.h"
#include "publisher/compliance/ui_idfa_tips.h"

namespace tide {
namespace {

/// Only these codes come with a message that is meant for players.
bool HasReadableMessage(int code) {
    return code == 40036 || code == 20002;
}

}  // namespace

TIDE_COMPONENT(TipsPanels);

void TipsPanels::ShowOfflineIncomeTips(TimeSpan away, std::int64_t coins, Callback<> claimDoubled, Callback<> claim) {
    Show("UIOfflineIncome");
    SetText("OffLineIncomeNum", Format("+{0}", coins));
    SetText("OffLineTime", Format("您一共离线{0}天{1}小时{2}分钟", away.Days(), away.Hours(), away.Minutes()));
    // A new showing replaces both claims; a pair that was not tapped is forgotten.
    m_claimDoubled = std::move(claimDoubled);
    m_claim = std::move(claim);
}

void TipsPanels::ShowIDFAReward() {
    GameLog::Log("UITIPS ShowIDFAReward");
    Show("UIIDFATips");
    Find<UIIDFARewardTip>("UIIDFATips")->Open();
}

void TipsPanels::OnGoingToSetting() {
    Find<UIIDFARewardTip>("UIIDFATips")->GotoSetting();
}

void TipsPanels::OnCloseIDFAWindow() {
    Find<UIIDFARewardTip>("UIIDFATips")->Close();
}

void TipsPanels::ShowRandomTreasureTips(const Reward& reward, Callback<> claim) {
    Show("RandomTreasure");
    Find<UIRandomTreasureTips>("RandomTreasure")->Open(reward, std::move(claim));
}

void TipsPanels::ShowFailedGetAdTips() {
    // Zero means that no failure has been reported, and the text then says that the ad is still
    // loading. Otherwise the code is shown, and its message too if the code is a readable one:
    // 20002 shows both, 50000 just the number.
    const bool hasFailed = m_errorAdCode != 0;
    SetText("TextTipContent", hasFailed ? "获取广告失败，请检查网络连接或联系客服。" : "广告正在加载中，请稍后重试。");
    SetText("TextAdErrorCode", hasFailed ? Format("报错代码：{0}", m_errorAdCode) : "");
    SetText("TextAdErrorMsg", HasReadableMessage(m_errorAdCode) ? m_errorAdMsg : "");
    Show("UIFailedAdTips");
}

void TipsPanels::OnGetFailedAdErrorCode(int code, std::string message) {
    m_errorAdCode = code;
    m_errorAdMsg = std::move(message);
}

void TipsPanels::ShowWorkerStory(std::string story) {
    SetText("TxtStoryDesc", std::move(story));
    Show("UIWorkerStory");
}

void TipsPanels::OnAwake() {
    // The lambdas read the members at the tap. Passing the claims here would bind them while they
    // are still empty.
    OnClick("OfflineIncomeAddButton", Bind(this, [this] { ClaimOfflineIncome(m_claimDoubled); }));
    OnClick("OfflineIncomeButton", Bind(this, [this] { ClaimOfflineIncome(m_claim); }));
    OnClick("BtnFailedAdTipClosed", Bind(this, &TipsPanels::OnFailedAdClosed));
    OnClick("BtnIDFAClose", Bind(this, &TipsPanels::OnCloseIDFAWindow));
    OnClick("BtnIDFAGoToSetting", Bind(this, &TipsPanels::OnGoingToSetting));
    m_events.AddListener<PlayerEvent::FailedGetAdTip>(Bind(this, [this](const PlayerEvent::FailedGetAdTip& failure) {
        OnGetFailedAdErrorCode(failure.ErrorCode, failure.ErrorMsg);
    }));
}

// Takes the claim by value, so a claim that shows the panel again, and so replaces the members,
// does not replace the callback that is running. Hiding comes first for the same reason: the
// reopened panel stays up.
void TipsPanels::ClaimOfflineIncome(Callback<> claim) {
    Show("UIOfflineIncome", false);
    GetData<DataUniversalActivity>()->PopUpUniversalWindow();
    claim();
}

}  // namespace tide

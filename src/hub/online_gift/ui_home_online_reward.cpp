/*
 * Keeps the home's gift button in step with the player's record. RefreshOnlineReward does all the
 * redrawing: the start, the claim and unlock events and the end of the countdown lead there, and
 * each run reads the state afresh. A click opens the gift window, unless the record says the gifts
 * are over.
 */
#include "hub/online_gift/ui_home_online_reward.h"

#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "engine/assets/asset.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/core/maths.h"
#include "engine/motion/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "framework/time/time_util.h"
#include "hub/online_gift/online_gift_texts.h"
#include "hub/online_gift/ui_online_reward.h"
#include "ui/ui_tools.h"
#include "ui/widgets/countdown.h"

namespace tide {

TIDE_COMPONENT(UIHomeOnlineReward);

using State = DataPlayer::EOnlineRewardState;

void UIHomeOnlineReward::Describe(Fields& fields) {
    fields("info", m_info);
    fields("effect", m_effect);
    fields("icon", m_icon);
    fields("animator", m_animator);
}

void UIHomeOnlineReward::OnStart() {
    Require<Button>(GetNode())->clicked.Add(Bind(this, &UIHomeOnlineReward::OnOnlineRewardClick));
    // Set before the first refresh, which may start the countdown at once.
    m_info->SetWording([](int left) { return OnlineMinutesSeconds(left); });
    m_events.AddListener<PlayerEvent::OnlineRewardClaim>(this, &UIHomeOnlineReward::RefreshOnlineReward);
    m_events.AddListener<PlayerEvent::LevelUnlock>(this, &UIHomeOnlineReward::RefreshOnlineReward);
    RefreshOnlineReward();
}

void UIHomeOnlineReward::RefreshOnlineReward() {
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    const State state = player->GetCurOnlineRewardState();
    GetNode().SetActive(state == State::Wait || state == State::CanClaim);
    const bool canClaim = state == State::CanClaim;
    m_effect->SetActive(canClaim);
    m_info->GetNode().SetActive(state == State::Wait);
    m_icon->SetSprite(LoadAsset<Sprite>(canClaim ? "Online_icon_rk01_2" : "Online_icon_rk01"));
    // A hidden button needs neither animation nor countdown; a later event or refresh of the home
    // brings it back.
    if (!GetNode().IsActive()) return;
    m_animator->Play(canClaim ? "effect" : "Idle");
    if (state != State::Wait) return;
    // The record counts play time; while the game runs that keeps pace with the clock, and at the end the record is
    // asked again.
    const int left = ToInt(player->GetCurOnlineRewardLeftTime());
    // The end is an absolute Unix time: at 1000 with 90 seconds left it is 1090. If the record
    // still says Wait by then, the refresh starts another countdown.
    m_info->Run(ToInt(TimeUtil::GetNowUnixTimeSeconds()) + left, left,
                Bind(this, &UIHomeOnlineReward::RefreshOnlineReward));
}

void UIHomeOnlineReward::OnOnlineRewardClick() {
    // The gift window logs an error and closes itself on Over, so the button is refreshed instead,
    // which hides it.
    if (GetData<DataPlayer>()->GetCurOnlineRewardState() == State::Over) return RefreshOnlineReward();
    UITools::OpenWindow<UIOnLineReward>();
}

}  // namespace tide

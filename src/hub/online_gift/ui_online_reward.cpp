/*
 * Shows the current online gift, either with a countdown or with a claim button that plays a video
 * first. InitUI draws the window from the player's record and runs again when the countdown ends
 * and after a claim that leaves more gifts. The claim itself lives in the video's callback and
 * does not depend on the window: it pays the reward, moves the record on, and then looks for an
 * open window to show the result. Clicks on the current or the final gift open a tip with its
 * picture.
 */
#include "hub/online_gift/ui_online_reward.h"

#include "data/config/event_tables.h"
#include "data/config/object_icons.h"
#include "data/player/data_player.h"
#include "data/rewards/reward_manager.h"
#include "data/save/data_manager.h"
#include "engine/assets/asset.h"
#include "engine/canvas/image.h"
#include "engine/core/maths.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/time/time_util.h"
#include "framework/util/game_log.h"
#include "hub/online_gift/online_gift_texts.h"
#include "hub/sign_in/ui_sign_rewards.h"
#include "platform/format.h"
#include "ui/ui_tools.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/video_button.h"

namespace tide {

TIDE_WINDOW(UIOnLineReward);
TIDE_COMPONENT(UIOnlineRewardInfoTip);

namespace {

using State = DataPlayer::EOnlineRewardState;

constexpr std::string_view kVideo = "激励视频|在线宝箱获得|物品购买|0|在线宝箱奖励获得";

std::string TimeToGet(int seconds) {
    return UITools::GetLanguage("UIOnline_TimeToGet", OnlineMinutesSeconds(seconds));
}

void SetSprite(Image& image, std::string_view name) {
    image.SetSprite(TryLoadAsset<Sprite>(name));
}

}  // namespace

void UIOnlineRewardInfoTip::Describe(Fields& fields) {
    UICollectionTipBase::Describe(fields);
    fields("title", m_title);
    fields("rewardImage", m_rewardImage);
}

void UIOnlineRewardInfoTip::DescribeActions(Actions& actions) {
    actions("Close", &UIOnlineRewardInfoTip::Close);
}

void UIOnlineRewardInfoTip::Open(std::string_view title, std::string_view picture) {
    m_title->SetText(std::string(title));
    ShowLateSprite(*m_rewardImage, "UITexture/", picture);
    OpenAnim();
}

void UIOnlineRewardInfoTip::Close() {
    CloseAndHide();
}

void UIOnLineReward::OnCreate() {
    m_content = Find("Content");
    m_countDownTime = Find<Countdown>("CountDownTime");
    // The wording has to be in place before InitUI below starts the countdown.
    m_countDownTime->SetWording(&TimeToGet);
    m_curRewards = Find<UISignRewardsInfo>("CurRewards");
    m_congratulation = Find<UISignRewardTip>("Congratulation");
    m_rewardTips = Find<UIOnlineRewardInfoTip>("RewardTips");
    m_congratulation->GetNode().SetActive(false);
    m_rewardTips->GetNode().SetActive(false);

    // The gift is looked up at the click, not here, because a claim changes the current one while
    // the window stays open.
    OnClick("CurRewards", Bind(this, [this] { OpenRewardInfo(GetData<DataPlayer>()->GetCurOnlineReward()); }));
    OnClick("FinalReward", Bind(this, [this] { OpenRewardInfo(GetData<DataPlayer>()->GetMaxOnlineReward()); }));
    OnClick("BtnClose", &UIOnLineReward::Close);
    OnClick("ClaimButton", &UIOnLineReward::ClaimReward);
    InitUI();
}

void UIOnLineReward::InitUI() {
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    const State state = player->GetCurOnlineRewardState();
    // ShowClaimed avoids this branch after the last claim by not calling InitUI at all.
    if (state == State::Over) {
        GameLog::Error("错误打开在线奖励，当前在线奖励已结束");
        return Close();
    }
    const CfgOnlinegiftTable* current = player->GetCurOnlineReward();
    if (!current) return GameLog::Error("当前在线奖励为空");
    const CfgOnlinegiftTable* final = player->GetMaxOnlineReward();
    // Compares addresses, so both getters must point at the same table row for the last gift to be
    // recognised.
    const bool isFinal = current == final;
    if (isFinal) SetSprite(*Find<Image>("bg"), "Online_bg_02");
    // Counts the gifts still to come, the current one included: with current id 3 and final id 10
    // it shows 8. This relies on ids without gaps.
    Find<Text>("FinalRewardLeftTimes")->SetText(ToText(final->Id - current->Id + 1));

    const bool canClaim = state == State::CanClaim;
    m_countDownTime->GetNode().SetActive(!canClaim);
    Find("ClaimButton")->SetActive(canClaim);
    // The name serves twice, as the title's sprite and as the end of its language key:
    // "Online_word03" gives "UIOnline_Online_word03".
    const std::string_view title = canClaim ? (isFinal ? "Online_word06" : "Online_word03") : "Online_word04";
    SetSprite(*Find<Image>("Title"), title);
    Find<Text>("TitleText")->SetText(UITools::GetLanguage(Format("UIOnline_{0}", title)));
    if (!canClaim) {
        const int left = ToInt(player->GetCurOnlineRewardLeftTime());
        // The length is kept at 1 or more even when no whole second is left, while the end time
        // uses the unclamped value. At the end InitUI reads the state again and swaps the
        // countdown for the claim button once the gift is ready.
        m_countDownTime->Run(ToInt(TimeUtil::GetNowUnixTimeSeconds()) + left, std::max(left, 1),
                             Bind(this, &UIOnLineReward::InitUI));
    }
    m_curRewards->SetContent({current->Reward});

    // The last gift is itself the grand one, so the separate preview goes and the normal content
    // moves to its anchor.
    if (isFinal) {
        Find("NormalContent")->Get<Rect>()->SetAnchoredPosition({0, 0});
        Find("FinalReward")->SetActive(false);
    } else {
        ShowLateSprite(*Find<Image>("FinalRewardImg"), kObjectIcons, final->RewardPic);
    }
}

void UIOnLineReward::ClaimReward() {
    const CfgOnlinegiftTable* gift = GetData<DataPlayer>()->GetCurOnlineReward();
    if (!gift) return GameLog::Error("奖励为空");
    // Copied by value, and the callback below captures no window, so the claim still works when
    // the window was closed during the video.
    const Reward reward = gift->Reward;
    PlayVideoFor(kVideo, [reward] {
        const Ref<DataPlayer> player = GetData<DataPlayer>();
        // The gift that was offered, unless another claim took it meanwhile.
        const CfgOnlinegiftTable* now = player->GetCurOnlineReward();
        if (!now || now->Reward != reward || player->GetCurOnlineRewardState() != State::CanClaim) return;
        RewardManager::Instance()->ClaimReward(reward, "在线宝箱");
        player->AddOnlineRewardTimes();
        // The state is read after AddOnlineRewardTimes, so it tells whether the gift just paid was
        // the last.
        if (const Ref<UIOnLineReward> window = UITools::GetWindow<UIOnLineReward>())
            window->ShowClaimed(reward, player->GetCurOnlineRewardState() == State::Over);
    });
}

// The content stays hidden until the congratulation is done. With gifts left, InitUI draws the
// next one meanwhile, so it is ready when the content returns. After the last gift InitUI is
// skipped, as it would close the window at once and cut the congratulation short; the callback
// closes it instead.
void UIOnLineReward::ShowClaimed(const Reward& reward, bool over) {
    m_content->SetActive(false);
    m_congratulation->Open({reward}, false, Bind(this, [this, over] {
                               m_content->SetActive(true);
                               if (over) Close();
                           }));
    if (!over) InitUI();
}

// A gift without a large picture has no tip, so the click does nothing. The node is switched on
// before Open because OnCreate left it inactive and Open starts its animation.
void UIOnLineReward::OpenRewardInfo(const CfgOnlinegiftTable* gift) {
    if (!gift || gift->ViewPic.empty()) return;
    m_rewardTips->GetNode().SetActive(true);
    m_rewardTips->Open(gift->Rewardname, gift->ViewPic);
}

}  // namespace tide

/*
 * Presents the sign-in calendar through two panels: one for a day still to be claimed, the other
 * for the next day once this one is claimed. A claim, direct or after a video, goes through the
 * record's SignIn, and a non-empty result reaches ShowClaimed, which shrinks the content and opens
 * the congratulation. When that is done, FollowFirstClaim or FollowSecondClaim brings the content
 * back and animates the change. InitUI derives both panels from the record, and RefreshCalendar
 * the row of day cards.
 */
#include "hub/sign_in/ui_sign_reward.h"

#include "data/config/event_tables.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/motion/tween.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "hub/sign_in/data_sign_reward.h"
#include "hub/sign_in/ui_sign_rewards.h"
#include "platform/format.h"
#include "ui/ui_tools.h"
#include "ui/widgets/video_button.h"

namespace tide {

TIDE_WINDOW(UISignReward);

namespace {

using State = DataSignReward::ESignState;

constexpr std::string_view kDoubleVideo = "激励视频|双倍领取|奖励翻倍|0|每日签到里的双倍领取按钮";
constexpr std::string_view kAgainVideo = "激励视频|再来一份|奖励翻倍|0|每日签到里再来一份按钮";
/// The cards of the calendar in the layout.
constexpr int kCalendarDays = 7;
// The x at which a panel is out of view: today's panel leaves to it and tomorrow's enters from it.
constexpr float kSlide = -1500;

std::vector<Reward> RewardsOf(const CfgSigninTable* day) {
    if (!day) return {};
    return {day->Reward1, day->Reward2};
}

/// The claim is granted whether or not the window is still open; only its display needs the window.
void ClaimAfterVideo(int times, bool first) {
    // SignIn checks the state again after the video, so a claim that is no longer due gives an
    // empty list and shows nothing.
    const std::vector<Reward> rewards = GetData<DataSignReward>()->SignIn(times);
    if (rewards.empty()) return;
    if (const Ref<UISignReward> window = UITools::GetWindow<UISignReward>())
        window->ShowClaimed(rewards, times > 1, first);
}

}  // namespace

void UISignReward::OnCreate() {
    m_content = Find("Content");
    m_todayPanel = Find("TodayRewardContent");
    m_tomorrowPanel = Find("TomorrowRewardContent");
    m_todayRewards = Find<UISignRewardsInfo>("TDCTodayRewards");
    m_tomorrowReward = Find<UISignRewardsInfo>("TDCTomorrowReward");
    m_tmcTomorrowRewards = Find<UISignRewardsInfo>("TMCTomorrowRewards");
    m_tmcTodayRewards = Find<UISignRewardsInfo>("TMCTodayRewards");
    m_todayReceived = Find<CanvasGroup>("TDCAlreadyReceive");
    m_tomorrowReceived = Find<CanvasGroup>("TMCAlreadyReceive");
    m_congratulation = Find<UISignRewardTip>("CollectCongratulation");
    m_congratulation->GetNode().SetActive(false);

    OnClick("TDCDirectReceive", &UISignReward::ClickDirectReceive);
    // Takes both of the day's claims at once, so no further one is offered afterwards.
    Find<VideoButton>("TDCDoubleReceive")->Offer(std::string(kDoubleVideo), [] { ClaimAfterVideo(2, true); });
    for (const std::string_view again : {"TDCDoubleAgain", "TMCTodayRewardAgain"})
        Find<VideoButton>(again)->Offer(std::string(kAgainVideo), [] { ClaimAfterVideo(1, false); });
    for (const std::string_view close : {"bgCloseButton", "BtnClose1", "BtnClose2"})
        OnClick(close, &UISignReward::Close);
    InitUI();
}

// Chooses the panel and its two days. With 3 days claimed and a new date, today is 4 and tomorrow
// 5; after the claim the count is 4 and the pair is still 4 and 5, so the rewards shown do not
// jump.
void UISignReward::InitUI() {
    const Ref<DataSignReward> sign = GetData<DataSignReward>();
    const State state = sign->GetSignState();
    // Without a clock (it can be lost while the window is open) the panels stay as they are.
    if (state == State::None_Error) return;
    const int s = sign->GetSignTimes();
    const bool notYet = state == State::NotYet;
    const CfgSigninTable* today = sign->GetSignTable(notYet ? s + 1 : s);
    const CfgSigninTable* tomorrow = sign->GetSignTable(notYet ? s + 2 : s + 1);

    // On the last day there is no tomorrow to show, so today's panel stays even after the claim
    // and carries the second offer or the received mark.
    const bool onToday = !tomorrow || notYet;
    m_todayPanel->SetActive(onToday);
    m_tomorrowPanel->SetActive(!onToday);
    if (onToday) {
        m_todayRewards->SetContent(RewardsOf(today));
        Find("TDCTomorrow")->SetActive(tomorrow != nullptr);
        if (tomorrow) m_tomorrowReward->SetContent(RewardsOf(tomorrow));
        Find("TDCDirectReceive")->SetActive(notYet);
        Find("TDCDoubleReceive")->SetActive(notYet);
        Find("TDCDoubleAgain")->SetActive(state == State::Signed_CanRewardAgain);
        m_todayReceived->GetNode().SetActive(state == State::Signed_Enough);
    } else {
        m_tmcTomorrowRewards->SetContent(RewardsOf(tomorrow));
        m_tmcTodayRewards->SetContent(RewardsOf(today));
        Find("TMCTodayRewardAgain")->SetActive(state == State::Signed_CanRewardAgain);
        m_tomorrowReceived->GetNode().SetActive(state == State::Signed_Enough);
    }
    RefreshCalendar();
}

// Before day 4 is claimed, cards 1 to 3 are checked and card 4 is marked as today; after the claim
// card 4 has both marks.
void UISignReward::RefreshCalendar() {
    const Ref<DataSignReward> sign = GetData<DataSignReward>();
    const State state = sign->GetSignState();
    const int s = sign->GetSignTimes();
    const int current = state == State::NotYet ? s + 1 : s;
    for (int day = 1; day <= kCalendarDays; ++day) {
        const CfgSigninTable* row = sign->GetSignTable(day);
        const Ref<Node> card = Find(Format("Day{0}", day));
        // A calendar shorter than the layout leaves its spare cards hidden.
        card->SetActive(row != nullptr);
        if (!row) continue;
        // A card has room for one reward, so the second slot is used only when the first is empty.
        const Reward& shown = row->Reward1.ItemId > 0 ? row->Reward1 : row->Reward2;
        Find<UISingleReward>(Format("Day{0}Reward", day))->SetContent(shown);
        Find<Text>(Format("Day{0}Title", day))->SetText(UITools::GetLanguage("UISignReward_Day", day));
        Find<Text>(Format("Day{0}Num", day))->SetText(Format("×{0}", shown.Num));
        Find(Format("Day{0}Check", day))->SetActive(day <= s);
        Find(Format("Day{0}Today", day))->SetActive(day == current);
    }
}

void UISignReward::ClickDirectReceive() {
    const std::vector<Reward> rewards = GetData<DataSignReward>()->SignIn(1);
    if (!rewards.empty()) ShowClaimed(rewards, false, true);
}

// The calendar is updated at once, but the panels wait for the follow-up, which runs after the
// congratulation and has the old panel to animate from.
void UISignReward::ShowClaimed(const std::vector<Reward>& rewards, bool isDouble, bool first) {
    RefreshCalendar();
    Tweens::Scale(m_content, 0, 0.3f);
    m_congratulation->Open(rewards, isDouble,
                           Bind(this, first ? &UISignReward::FollowFirstClaim : &UISignReward::FollowSecondClaim));
}

// Before the last day, today's panel gets its received mark, slides out, and tomorrow's slides in.
// On the last day nothing slides: after a double claim the mark fades in, and after a single one
// the second claim is offered in its place.
void UISignReward::FollowFirstClaim() {
    const Ref<DataSignReward> sign = GetData<DataSignReward>();
    const int s = sign->GetSignTimes();
    const int last = sign->GetMaxSignTimes();
    const bool enough = sign->GetSignState() == State::Signed_Enough;

    m_todayReceived->GetNode().SetActive(true);
    // Stays transparent unless the fade below is added, so a second claim still open on the last
    // day shows no mark.
    m_todayReceived->SetAlpha(0);
    // On earlier days the second claim is offered on tomorrow's panel, which InitUI sets up during
    // the slide.
    Find("TDCDoubleAgain")->SetActive(!enough && s == last);
    Find("TDCDirectReceive")->SetActive(false);
    Find("TDCDoubleReceive")->SetActive(false);

    Sequence steps = Sequence(this).Append(Tweens::Scale(m_content, 1, 0.3f));
    if (enough || s != last) steps.Append(Tweens::Fade(m_todayReceived, 1, 0.5f));
    if (s != last) {
        // Moved out of view while still inactive, so it does not flash at its resting place when
        // InitUI switches it on.
        m_tomorrowPanel->Get<Rect>()->SetAnchoredPosition({kSlide, 0});
        // InitUI sits between the two moves because it turns today's panel off and tomorrow's on;
        // any earlier and the first slide would not be seen.
        steps.Append(Tweens::MoveLocalX(m_todayPanel, kSlide, 0.3f))
            .Call(Bind(this, &UISignReward::InitUI))
            .Append(Tweens::MoveLocalX(m_tomorrowPanel, 0, 0.3f));
    }
}

void UISignReward::FollowSecondClaim() {
    // Goes first, as it switches on the received mark that is then faded in.
    InitUI();
    Tweens::Scale(m_content, 1, 0.3f);
    // The mark is on today's panel on the last day and on tomorrow's otherwise. Fading both spares
    // the choice, since the other panel is hidden.
    for (const Ref<CanvasGroup>& received : {m_todayReceived, m_tomorrowReceived}) {
        received->SetAlpha(0);
        Tweens::Fade(received, 1, 0.5f);
    }
}

}  // namespace tide

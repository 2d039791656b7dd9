/*
 * Runs the coin offer for a locked chapter. Each refresh derives one of three faces from the
 * player's remaining count and last start time: a video to watch, a countdown, or a refusal. A
 * reward lowers the count and restarts the wait, and the countdown's end or an event refreshes the
 * panel if it is open. `m_chapterTable` supplies the amount and must be set by
 * `showUIADUnlockChapter` before a refresh.
 */
#include "ui/tips/tips_chapter_coins.h"

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/rewards/reward_manager.h"
#include "data/save/data_manager.h"
#include "engine/text/text.h"
#include "framework/time/time_util.h"
#include "ui/ui_tools.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/video_button.h"

namespace tide {
namespace {

constexpr Color kNoneLeftColor = Color::Hex(0xb60505);

// Splits the seconds into hours, minutes and seconds: 3725 gives 1, 2 and 5.
std::string WordWait(int seconds) {
    return UITools::GetLanguage("UIFishMarket_ObjectCD", ToText(seconds / 3600, "00"), ToText(seconds / 60 % 60, "00"),
                                ToText(seconds % 60, "00"));
}

}  // namespace

TIDE_COMPONENT(TipsChapterCoins);

void TipsChapterCoins::showUIADUnlockChapter(const CfgChapterTable& chapter) {
    m_chapterTable = &chapter;
    Show("UIADUnlockChapter");
    OnRefreshUIADUnlockChapter();
}

void TipsChapterCoins::OnRefreshUIADUnlockChapter() {
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    const int left = player->unlockChapterADLastTimes;
    const int coolDown = Constants().BuyCoinCD;
    // Added as doubles, so the sum cannot overflow an int before `ToInt` converts it.
    const int waitEnds = ToInt(static_cast<double>(coolDown) + player->unlockChapterADStartTime);
    // With no videos left there is no countdown, even inside the wait: the button is shown
    // instead, and refuses.
    const bool waiting = left > 0 && TimeUtil::GetNowUnixTimeSeconds() <= waitEnds;
    Show("UnlockChapterGetCoin", !waiting);
    Show("UnlockChapterCD", waiting);
    Find<Text>("LeftTimes")->SetColor(left > 0 ? kWhite : kNoneLeftColor);
    SetText("LeftTimes", UITools::GetLanguage("UIFishMarket_BtnRestAuto", left, Constants().BuyCoinLimit));
    SetText("UnlockChapterCostCoin", Format("+{0}", m_chapterTable->AdBuyCoin));
    // The end of the countdown refreshes the panel, which turns the wait into an offer.
    if (waiting)
        Find<Countdown>("UnlockChapterCD")->Run(waitEnds, coolDown, Bind(this, &TipsChapterCoins::RefreshIfShown));

    const Ref<VideoButton> button = Find<VideoButton>("UnlockChapterGetCoin");
    if (left > 0) {
        button->Offer("激励视频|金币购买|物品购买|0|金币购买", Bind(this, &TipsChapterCoins::OnRewarded));
    } else {
        button->Refuse("每日广告次数已用完");
    }
}

void TipsChapterCoins::OnAwake() {
    Find<Countdown>("UnlockChapterCD")->SetWording(&WordWait);
    OnClick("UnlockChapterClose", Bind(this, &TipsChapterCoins::OnUnlockChapterClose));
    m_events.AddListener<PlayerEvent::AndroidUnlockNextChapter>(this, &TipsChapterCoins::RefreshIfShown);
}

// The countdown and the event may call after the panel has been closed, when there is nothing to
// redraw.
void TipsChapterCoins::RefreshIfShown() {
    if (Find("UIADUnlockChapter")->IsActive()) OnRefreshUIADUnlockChapter();
}

void TipsChapterCoins::OnRewarded() {
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    --player->unlockChapterADLastTimes;
    player->unlockChapterADStartTime = TimeUtil::GetNowUnixTimeSeconds();
    player->refreshLastBuyTime();
    // Follows all the changes to the player, so that they are marked for saving together.
    player->SetDirty();
    // Copied into the callback below, so opening the panel for another chapter while the coins fly
    // does not alter the amount.
    const Reward coins{ItemType::Res, ItemId::COIN, m_chapterTable->AdBuyCoin};
    UITools::ShowCoinAnim(Find("UnlockCoinImage")->Position(), Find("CoinControlPoint")->Position(),
                          [coins] { RewardManager::Instance()->ClaimReward(coins, "章节解锁广告金币"); });
    OnRefreshUIADUnlockChapter();
    OnUnlockChapterClose();
}

}  // namespace tide

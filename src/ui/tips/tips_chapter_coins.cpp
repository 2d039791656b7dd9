#include "ui/tips/tips_chapter_coins.h"

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/rewards/reward_manager.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "framework/time/time_util.h"
#include "platform/clock.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr Color kNoneLeftColor = Color::Hex(0xb60505);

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
    const int remaining =
        ToInt(static_cast<double>(coolDown) + player->unlockChapterADStartTime - TimeUtil::GetNowUnixTimeSeconds());
    const bool waiting = left > 0 && remaining >= 0;
    Show("UnlockChapterGetCoin", !waiting);
    Show("UnlockChapterCD", waiting);
    Find<Text>("LeftTimes")->SetColor(left > 0 ? kWhite : kNoneLeftColor);
    SetText("LeftTimes", UITools::GetLanguage("UIFishMarket_BtnRestAuto", left, Constants().BuyCoinLimit));
    SetText("UnlockChapterCostCoin", Format("+{0}", m_chapterTable->AdBuyCoin));
    if (!waiting) return;
    Find<Image>("UnlockChapterCDFillIMG")
        ->SetFill(static_cast<float>(remaining) / static_cast<float>(std::max(coolDown, 1)));
    SetText("TextUnlockChapterCD",
            UITools::GetLanguage("UIFishMarket_ObjectCD", ToText(remaining / 3600, "00"),
                                 ToText(remaining / 60 % 60, "00"), ToText(remaining % 60, "00")));
}

void TipsChapterCoins::OnUnlockChapterGetCoin() {
    if (GetData<DataPlayer>()->unlockChapterADLastTimes <= 0) return UITools::ShowTips("每日广告次数已用完");
    const auto onEnd = [this](bool rewarded) {
        if (rewarded) OnRewarded();
    };
    SDKManager::Instance()->PlayAd(Bind(this, onEnd), "激励视频|金币购买|物品购买|0|金币购买");
}

void TipsChapterCoins::OnAwake() {
    OnClick("UnlockChapterGetCoin", Bind(this, &TipsChapterCoins::OnUnlockChapterGetCoin));
    OnClick("UnlockChapterClose", Bind(this, &TipsChapterCoins::OnUnlockChapterClose));
    m_events.AddListener<PlayerEvent::AndroidUnlockNextChapter>(this, &TipsChapterCoins::RefreshIfShown);
}

void TipsChapterCoins::OnUpdate() {
    if (m_secondTimer.Update(Clock::Delta())) RefreshIfShown();
}

void TipsChapterCoins::RefreshIfShown() {
    if (Find("UIADUnlockChapter")->IsActive()) OnRefreshUIADUnlockChapter();
}

void TipsChapterCoins::OnRewarded() {
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    --player->unlockChapterADLastTimes;
    player->unlockChapterADStartTime = TimeUtil::GetNowUnixTimeSeconds();
    player->refreshLastBuyTime();
    player->SetDirty();
    const Reward coins{ItemType::Res, ItemId::COIN, m_chapterTable->AdBuyCoin};
    UITools::ShowCoinAnim(Find("UnlockCoinImage")->Position(), Find("CoinControlPoint")->Position(),
                          [coins] { RewardManager::Instance()->ClaimReward(coins, "章节解锁广告金币"); });
    OnRefreshUIADUnlockChapter();
    OnUnlockChapterClose();
}

}  // namespace tide

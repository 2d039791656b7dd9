/*
 * Registers the pictures of the toasts, dialogs, reward effects and unlock windows that appear
 * over a running game. Each small function without parameters raises one of them with sample data,
 * and the Over template turns it into an arrange function that starts the game, calls it and waits
 * a set time. That time picks the moment of an animation, so the same function can serve several
 * shots. Functions that need special player data change it just before they open their panel.
 */
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas_space.h"
#include "framework/time/time_util.h"
#include "gallery/shot.h"
#include "support/game.h"
#include "ui/energy/ui_gain_energy.h"
#include "ui/tips/ui_tips.h"
#include "ui/ui_tools.h"
#include "ui/unlocks/ui_function_unlock.h"

namespace tide {
namespace {

constexpr int kConch = 1008014;

/// A shot of what `Show` puts over the first level, so many hundredths of a second later.
template <void (*Show)(), int Hundredths = 70>
void Over(Player& player) {
    // Has to come first, since Show gets no player and reaches the windows and data through global
    // lookups.
    StartGame(player);
    Show();
    // Dividing by 100.0 keeps the fraction: 12 gives 0.12 seconds, where whole-number division
    // would give 0.
    player.Wait(Hundredths / 100.0);
}

// Turns a point in the tips window's own space into a world position for the flying effects. The
// window has to exist already, as its lookup is not checked.
Vec3 At(float x, float y) {
    return UITools::GetWindow<UITips>()->Go()->ToWorld({x, y, 0});
}

// The find tip is raised twice in a row, so the picture also covers two finds arriving together.
void Toasts() {
    UITools::ShowTips("金币不够啦，先去摆个摊吧");
    UITools::ShowPickUpTips("呀，昆虫逃走了~");
    UITools::ShowFindTips("小海螺");
    UITools::ShowFindTips("彩霞扇贝");
}

void PickUp() {
    UITools::ShowPickUpItemTips(kConch, 2);
}

// Coins take both points and then the amount, but diamonds take the amount between the points.
void Bursts() {
    UITools::ShowCoinAnim(At(-250, 350), At(-130, 900), 120);
    UITools::ShowDiamondAnim(At(250, 350), 15, At(130, 900));
    // Steps through three items side by side: i = 0, 1, 2 gives x = -340, 0, 340 and the ids
    // WorkerEXP1, WorkerEXP1 + 1 and WorkerEXP1 + 2, which relies on those ids being consecutive.
    for (int i = 0; i < 3; ++i)
        UITools::ShowGetItemAnim(At(static_cast<float>(i - 1) * 340, -500), 1, ItemId::WorkerEXP1 + i, At(300, -860));
    UITools::ShowExpAnim(At(0, 620), 30);
}

void Awards() {
    for (const int object : {kConch, 1008024}) UITools::ShowGetAwardAnim(object, 3, At(-420, -860));
}

// No button is tapped in the dialog shots, so they pass null where a callback would go.
void Dialog() {
    UITools::ShowDialog("这里还有没找到的东西，确定要离开吗？", nullptr);
}
void AdDialog() {
    UITools::ShowAdDialog("看一段视频，让放大镜帮你找一找？", nullptr, "今日剩余：3/5", nullptr, "");
}
void AdCommonDialog() {
    UITools::ShowAdCommonDialog("再来一次", "看一段视频，就能再挑战一次。", nullptr, nullptr, "");
}
void PowerDialog() {
    UITools::ShowPowerDialog();
}
void ContentDialog() {
    UITools::ShowContentDialog("现在拔出来？", "还没挖完呢，硬拔可能会弄断哦。", nullptr);
}
void SpecialEffect() {
    UITools::ShowSpecialEffectTips("海风送爽", "一阵海风吹来，行动力恢复了一半！");
}
// The error goes in first, because the call that shows the tip takes no arguments and has to find
// it stored.
void FailedAd() {
    UITips::Section<TipsPanels>()->OnGetFailedAdErrorCode(20002, "暂时没有可播放的视频");
    UITools::ShowFailedGetAdTips();
}
void Attributes() {
    UITools::ShowWorkerAttributeTips();
}
void Story() {
    UITools::ShowWorkerStory("从小在码头边长大，闭着眼睛也能分出哪只螃蟹最肥。她的梦想，是把小摊开遍整座岛。");
}
// The 185 minutes make 3 hours and 5 minutes, so both parts of the time have something to show.
void Offline() {
    UITips::Section<TipsPanels>()->ShowOfflineIncomeTips(TimeSpan::FromMinutes(185), 1260, nullptr, nullptr);
}
void Tracking() {
    UITips::Section<TipsPanels>()->ShowIDFAReward();
}
void Treasure() {
    UITips::Section<TipsPanels>()->ShowRandomTreasureTips({ItemType::Res, ItemId::COIN, 300}, nullptr);
}
void ChapterCoins() {
    UITips::Section<TipsChapterCoins>()->showUIADUnlockChapter(CfgChapter::Get(2));
}
// Puts the start of the wait 20 seconds in the past, so the panel opens with the wait already
// under way. The field has to be set before the panel is shown.
void ChapterCoinsWaiting() {
    GetData<DataPlayer>()->unlockChapterADStartTime = TimeUtil::GetNowUnixTimeSeconds() - 20;
    ChapterCoins();
}
// Leaves no views for the panel to offer; as above, the data is changed before it opens.
void ChapterCoinsUsedUp() {
    GetData<DataPlayer>()->unlockChapterADLastTimes = 0;
    ChapterCoins();
}
void ExhibitReward() {
    UITips::Section<TipsExhibitPanels>()->ShowExhibitionReward({"彩霞扇贝", "scallop", "壳上像染了一片晚霞。", true});
}
void ExhibitNote() {
    UITips::Section<TipsExhibitPanels>()->ShowExhibitionTips("小海螺", "conch", "贴在耳边，能听见海浪的声音。", true,
                                                             false, 36);
}
void ExhibitInfo() {
    UITips::Section<TipsExhibitPanels>()->ShowExhibitionRewardInfo(CfgItem::Get(ItemId::WorkerEXP2));
}
void NewArea() {
    UITips::Section<TipsExhibitPanels>()->ShowExhibitionUnlockTips();
}
void Energy() {
    UITools::OpenWindow<UIGainEnergy>();
}
// The default type lets Unlock<> name a complete function, which Over needs as its template
// argument.
template <UnlockType Type = UnlockType::Task>
void Unlock() {
    UITools::OpenWindow<UIFunctionUnlock>()->SetFunctionData(Type, {480, 620});
}

// Runs the whole unlock shot first, its 0.7 seconds included, then taps the background to dismiss
// the window and stops 0.4 seconds later, to catch the icon on its way.
void IconFly(Player& player) {
    Over<Unlock<>>(player);
    player.Tap("bg");
    player.Wait(0.4);
}

}  // namespace

// No shot in this list passes options, so they all start from the default PlayerOptions.
GALLERY_SHOT("tips_toasts", Over<Toasts>);
GALLERY_SHOT("tips_pick_up", Over<PickUp, 12>);
// The same bursts are taken twice, at 0.2 seconds near their start and at 0.85 seconds as they
// arrive.
GALLERY_SHOT("tips_bursts", Over<Bursts, 20>);
GALLERY_SHOT("tips_burst_hits", Over<Bursts, 85>);
GALLERY_SHOT("tips_awards", Over<Awards, 40>);
GALLERY_SHOT("tips_dialog", Over<Dialog>);
GALLERY_SHOT("tips_ad_dialog", Over<AdDialog>);
GALLERY_SHOT("tips_ad_common_dialog", Over<AdCommonDialog>);
GALLERY_SHOT("tips_power_dialog", Over<PowerDialog>);
GALLERY_SHOT("tips_content_dialog", Over<ContentDialog>);
GALLERY_SHOT("tips_special_effect", Over<SpecialEffect>);
GALLERY_SHOT("tips_failed_ad", Over<FailedAd>);
GALLERY_SHOT("tips_attributes", Over<Attributes>);
GALLERY_SHOT("tips_story", Over<Story>);
GALLERY_SHOT("tips_offline_income", Over<Offline>);
GALLERY_SHOT("tips_tracking", Over<Tracking>);
GALLERY_SHOT("tips_treasure", Over<Treasure>);
GALLERY_SHOT("tips_chapter_coins", Over<ChapterCoins>);
GALLERY_SHOT("tips_chapter_coins_waiting", Over<ChapterCoinsWaiting>);
GALLERY_SHOT("tips_chapter_coins_used_up", Over<ChapterCoinsUsedUp>);
GALLERY_SHOT("tips_exhibit_reward", Over<ExhibitReward>);
GALLERY_SHOT("tips_exhibit_note", Over<ExhibitNote>);
GALLERY_SHOT("tips_exhibit_info", Over<ExhibitInfo>);
GALLERY_SHOT("tips_new_area", Over<NewArea>);
GALLERY_SHOT("UIGainEnergy", Over<Energy>);
GALLERY_SHOT("UIFunctionUnlock", Over<Unlock<>>);
// The features that open in the third chapter, each with only its announcement to explain it.
GALLERY_SHOT("UIFunctionUnlock_skin", Over<Unlock<UnlockType::Skin>>);
GALLERY_SHOT("UIFunctionUnlock_crab", Over<Unlock<UnlockType::CatchCrabActivity>>);
GALLERY_SHOT("UIFunctionUnlock_weekend", Over<Unlock<UnlockType::UniversalActivity>>);
GALLERY_SHOT("UIFunctionUnlock_words", Over<Unlock<UnlockType::NationalActivity>>);
GALLERY_SHOT("UIIconFly", IconFly);

}  // namespace tide

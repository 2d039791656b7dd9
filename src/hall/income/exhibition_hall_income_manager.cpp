/*
 * Marks the moment the game is paused and turns the time away into coins on the next start or
 * resume. One routine waits for the home scene and the tips window, then either shows the offer or
 * moves straight on to the weekend event. Both paths end in the same follow-ups: directly when
 * there is no offer, or from the button the player picks when there is one. The hall record has to
 * be set before marks or offers can happen.
 */
#include "hall/income/exhibition_hall_income_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "engine/scene/scene.h"
#include "framework/util/game_log.h"
#include "hall/data_exhibition_hall.h"
#include "hub/fox/fox_activity_manager.h"
#include "hub/home/ui_home.h"
#include "hub/treasure/ui_home_randowm_treasure_instance.h"
#include "hub/weekend/data_universal_activity.h"
#include "platform/clock.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/loading/ui_loading.h"
#include "ui/tips/ui_tips.h"
#include "ui/ui_tools.h"
#include "ui/unlocks/function_unlock_manager.h"

namespace tide {
namespace {

constexpr std::string_view kHomeScene = "Main";
constexpr float kSettleSeconds = 0.5f;

void PopUpWeekendEvent() {
    GetData<DataUniversalActivity>()->PopUpUniversalWindow();
}

// The coins are already in the player's data by now, so a closed home loses only the animation.
void PlayCoinAnim(int coins) {
    if (const Ref<UIHome> home = UITools::GetWindow<UIHome>()) home->PlayRewardAnim(coins, nullptr, true);
}

void Pay(int coins, std::string_view reason) {
    GetData<DataPlayer>()->AddCoins(coins, reason);
    PlayCoinAnim(coins);
    PopUpWeekendEvent();
}

/// The home must still have the screen, with no guide and no other popup on it: the fox module may get ready only
/// while the player is on the way to a level, and its list would hide what a guide points at, what the player opened,
/// or a feature being announced and shown.
bool IsHomeFree() {
    return UITools::GetWindow<UIHome>() && FsmManager::Instance()->IsInHome() && !UITools::GetWindow<UILoading>() &&
           !NewbieGuideManager::Instance()->IsDoingGuide() && !IsTreasureHeldBack() &&
           (!FunctionUnlockManager::Exists() || FunctionUnlockManager::Instance()->IsSettled());
}

// Both conditions are tested again each frame, and nothing suspends between the last test and the
// next statement, so the home window is still there when it is used.
Routine CheckFoxEventAtHome() {
    while (!IsHomeFree() || FoxActivityManager::Instance()->IsWaitInit) co_await NextFrame();
    UITools::GetWindow<UIHome>()->CheckOpenFoxActivity();
}

// Waits for the home window alone, so it may act while the fox check is still held up by a guide
// or a popup.
Routine CheckPendingRewardsAtHome() {
    while (!UITools::GetWindow<UIHome>()) co_await NextFrame();
    UITools::GetWindow<UIHome>()->CheckGetNoGetRewards();
}

}  // namespace

TIDE_COMPONENT(ExhibitionHallIncomeManager);

void ExhibitionHallIncomeManager::OnAwake() {
    SingletonBehaviour::OnAwake();
    if (HasCreateSuccessfully) GetNode().KeepAcrossLoads();
}

// Until this has run, updates and pauses do nothing and the offline routine keeps waiting.
void ExhibitionHallIncomeManager::InitData() {
    dataExhibitionHall = GetData<DataExhibitionHall>();
}

// A resume may already have a routine under way, and a second one must not run beside it.
void ExhibitionHallIncomeManager::OnStart() {
    if (m_calculOfflineIncomeCor.IsDone()) StartOfflineIncome();
}

void ExhibitionHallIncomeManager::OnUpdate() {
    if (dataExhibitionHall) dataExhibitionHall->AddOnlineTime(Clock::Delta());
}

// A resume that finds the routine still waiting takes the same branch as a pause: it renews the
// mark and leaves the offer to that routine. Only a resume with no routine running starts a new
// one.
void ExhibitionHallIncomeManager::OnPause(bool paused) {
    if (!dataExhibitionHall) return;
    if (paused || !m_calculOfflineIncomeCor.IsDone()) {
        OnApplicationLost();
    } else {
        StartOfflineIncome();
    }
}

// While the feature is locked no mark is made. Clearing the flag lets the next routine make an
// offer again, and the save follows at once because a paused game may never resume.
void ExhibitionHallIncomeManager::OnApplicationLost() {
    if (!UITools::GetUnlocked(UnlockType::OffLineIncome)) return;
    dataExhibitionHall->isGainOffline = false;
    dataExhibitionHall->SetOfflineTime();
    dataExhibitionHall->Save();
}

void ExhibitionHallIncomeManager::StartOfflineIncome() {
    m_calculOfflineIncomeCor = StartRoutine(CalculOfflineIncome());
}

Routine ExhibitionHallIncomeManager::CalculOfflineIncome() {
    while (!dataExhibitionHall || Scene::Main().Name() != kHomeScene) co_await NextFrame();
    while (!UITools::GetWindow<UITips>()) co_await NextFrame();
    co_await Seconds(kSettleSeconds);
    // The weekend event pops up once a run whether or not offline income is open yet; an offer of it comes first.
    const bool offers = !dataExhibitionHall->isGainOffline && UITools::GetUnlocked(UnlockType::OffLineIncome);
    // With an offer on screen the routine stops here, and the claim buttons start the follow-ups
    // instead, so these don't run under the offer.
    if (offers && OfferOfflineIncome()) co_return;
    PopUpWeekendEvent();
    StartFollowUps();
}

bool ExhibitionHallIncomeManager::OfferOfflineIncome() {
    dataExhibitionHall->isGainOffline = true;
    // Halves round to the even number in the default rounding mode: 12.5 gives 12 and 13.5 gives
    // 14. An income of 0.5 or less becomes 0 and brings no offer.
    const int coins = ToInt(std::nearbyint(dataExhibitionHall->GetOfflineIncome()));
    const TimeSpan away = dataExhibitionHall->GetAllOfflineTimeSpan();
    const bool isWorthIt = dataExhibitionHall->IsOfflineTimeEnough() && coins > 0;
    // Income, time away and the length test are all read before this, since clearing uses up the
    // mark they come from. It is cleared even when no offer follows.
    dataExhibitionHall->ClearOfflineTime();
    if (!isWorthIt || NewbieGuideManager::Instance()->IsDoingGuide()) return false;
    // Both buttons carry the amount by value, because it can't be worked out again from the
    // cleared mark.
    UITips::Section<TipsPanels>()->ShowOfflineIncomeTips(away, coins,
                                                         Bind(this, [this, coins] { ClaimDoubled(coins); }),
                                                         Bind(this, [this, coins] { ClaimPlain(coins); }));
    return true;
}

void ExhibitionHallIncomeManager::ClaimPlain(int coins) {
    Pay(coins, "离线领取");
    StartFollowUps();
}

// An offer of 150 coins pays 300 after a rewarded video. The follow-ups start whatever the
// outcome, as nothing else would start them once the routine has ended.
void ExhibitionHallIncomeManager::ClaimDoubled(int coins) {
    GameLog::Log("离线收益看广告");
    // Safe to bind: this component lasts as long as the game.
    const auto onVideoEnd = [this, coins](bool rewarded) {
        GameLog::Log(fmt::format("离线收益看广告回调::{}", rewarded));
        if (rewarded) Pay(2 * coins, "离线双倍");
        StartFollowUps();
    };
    SDKManager::Instance()->PlayAd(Bind(this, onVideoEnd), "激励视频|离线双倍|奖励翻倍|0|展厅离线的收益双倍");
}

void ExhibitionHallIncomeManager::StartFollowUps() {
    StartRoutine(CheckFoxEventAtHome());
    StartRoutine(CheckPendingRewardsAtHome());
}

}  // namespace tide

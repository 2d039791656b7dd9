/*
 * Draws the weekend event from three sources: the remote text gives titles, dates and prizes, the
 * config row gives thresholds, levels and pictures, and `DataUniversalActivity` gives the player's
 * progress. `OnCreate` finds the nodes once, and `OnRefresh` redraws them whenever the record
 * reports a change. A tap on a claimable line grants its prize and marks it claimed in the record.
 * The entry buttons only start a level; the record counts the entry when that level ends.
 */
#include "hub/weekend/ui_universal_activity.h"

#include <cmath>

#include <fmt/format.h>

#include "data/config/constant_table.h"
#include "data/config/event_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/level_helper.h"
#include "data/rewards/reward_manager.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/motion/animator.h"
#include "engine/scene/find.h"
#include "engine/text/text.h"
#include "framework/time/time_util.h"
#include "framework/util/game_log.h"
#include "hub/skins/data_skin.h"
#include "hub/skins/ui_skin_preview.h"
#include "hub/weekend/data_universal_activity.h"
#include "hub/weekend/ui_universal_reward.h"
#include "platform/date_time.h"
#include "platform/format.h"
#include "publisher/remote/remote_config_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"
#include "ui/widgets/video_button.h"

namespace tide {

TIDE_WINDOW(UIUniversalActivity);

namespace {

constexpr std::string_view kVideo = "激励视频|再次前往|额外机会|0|再次前往";
// Red is 12 of 255 with green and blue full, which gives a near cyan for reached lines; the others
// stay white.
constexpr Color kReached{12.f / 255, 1, 0, 1};
constexpr Color kNotReached{1, 1, 1, 1};
/// A weekend prize of this kind is a skin, by its decoration id.
constexpr ItemType kSkin = ItemType::Group;

Ref<DataUniversalActivity> Record() {
    return GetData<DataUniversalActivity>();
}

const RemoteConfigManager& Remote() {
    return *RemoteConfigManager::Instance();
}

std::string Moment(const DateTime& time) {
    // Only the minutes are padded: the fifth of March at five past nine reads "3月5日 9:05".
    return fmt::format("{}月{}日 {}:{:02}", time.Month(), time.Day(), time.Hour(), time.Minute());
}

/// What a line offers, or nothing when the remote text has fewer prizes.
const Reward* RewardOf(int lineIndex) {
    // The result points into the remote list itself, so it is looked up again for each use and not
    // kept in the window.
    const std::vector<Reward>& rewards = Remote().universalRewards;
    return lineIndex < std::ssize(rewards) ? &rewards[lineIndex] : nullptr;
}

// Closes the window by its type and needs no pointer to it, so it can also run from a video's
// callback after the window has gone.
void Enter(int levelId) {
    UITools::CloseWindow<UIUniversalActivity>();
    LevelHelper::EnterLevel(levelId);
}

}  // namespace

void UIUniversalActivity::OnCreate() {
    const Ref<DataUniversalActivity> record = Record();
    // Brings the record up to date before anything is read from it. The window is not listening
    // yet, so the messages this sends do not reach it half built.
    record->CheckNewActivity();
    cfgWeekendactivityTable = record->TakeCurrentRow();
    cfgConstantTable = UITools::GetConstant();
    // Stops before any node is looked up. Code that runs later must cope with empty references, as
    // `OnUpdate` does with `btnADSaleCD`.
    if (!cfgWeekendactivityTable) {
        GameLog::Error(fmt::format("周末活动没有配置::{}", Remote().universalID));
        return Close();
    }

    OnClick("btnClose", &UIUniversalActivity::OnBtnClose);
    Find<Text>("titleName")->SetText(Remote().universalTitleName);
    Find<Text>("ActivityDesc")->SetText(Remote().universalDesc);
    Find<Text>("TextTimeInfo")
        ->SetText(fmt::format("活动时间: {}-{}", Moment(Remote().universalStartDateTime),
                              Moment(Remote().universalEndDateTime)));

    const Ref<Node> layout = Find("VerticalLayout");
    layout->SetActive(true);
    // The nodes are kept by line index, and the same index picks the threshold, the prize and the
    // saved state of that line.
    for (int i = 0; i < kLines; ++i) {
        Line& line = goLines[i];
        line.root = FindIn(*layout, Format("Line{0}", i));
        line.root->SetActive(true);
        line.desc = FindIn<Text>(*line.root, "TextDesc");
        line.num = FindIn<Text>(*line.root, "TextNum");
        line.reward = FindIn(*line.root, "Reward");
        line.icon = FindIn<Image>(*line.reward, "RewardIcon");
        line.ring = FindIn(*line.reward, "Fx_UI_Ring");
        line.hasGot = FindIn(*line.reward, "HasGot");
        line.clickGet = FindIn(*line.reward, "ClickGet");
        line.rewardDesc = FindIn<Text>(*line.reward, "RewardDesc");
        // A prize that is not yet won keeps its colours; the tick says which are taken.
        line.reward->Get<Button>()->SetGreyWhenOff(false);
    }

    btnFreeEnter = Find("btnFreeEnter");
    btnADEnter = Find("btnADEnter");
    textNoActiveTimes = Find("textNoActiveTimes");
    OnClick("btnFreeEnter", &UIUniversalActivity::OnBtnFreeEnter);
    OnClick("btnADEnter", &UIUniversalActivity::OnBtnADEnter);
    Find<Text>("btnFreeEnter/Text")->SetText(Remote().universalLevelName);
    // All three stay hidden until `RefreshButtons` picks the one that fits the entries left.
    for (const Ref<Node>& button : {btnFreeEnter, btnADEnter, textNoActiveTimes}) button->SetActive(false);

    OnClick("btnADSale", &UIUniversalActivity::OnBtnADSale);
    btnADSaleCD = Find("btnADSaleCD");
    textSaleCD = Find<Text>("TextSaleCD");
    imgSaleClock = Find<Image>("CdSaleClock");
    Find("SaleStateOn")->SetActive(false);
    Find("SaleStateOff")->SetActive(false);
    uiSpriteImage1 = Find<UISprite>("Image1");
    uiSpriteImage2 = Find<UISprite>("Image2");
    uiSpriteImage1->GetNode().SetActive(true);
    uiSpriteImage2->GetNode().SetActive(false);
    // The record renews the day's entries on the new day and then tells; heard on the new day itself, the window
    // would show the old day's.
    EventGrouper.AddListener<UniversalEvent::Refresh>(this, &UIUniversalActivity::OnRefresh);

    // Set once for each event, because `CheckNewActivity` clears the flag when a new one begins.
    if (!record->isFirstJoinActivity) {
        record->isFirstJoinActivity = true;
        record->SetDirty();
    }
}

void UIUniversalActivity::OnRefresh() {
    // A later text may name another event, or none.
    cfgWeekendactivityTable = Record()->TakeCurrentRow();
    if (!cfgWeekendactivityTable) return Close();
    RefreshTheme();
    // Must come before the lines are drawn: it brings `rewardState` to its full length, which
    // `RefreshLine` indexes without a check, and opens the lines whose threshold has been reached.
    Record()->UnlockReachedRewards(*cfgWeekendactivityTable);
    for (int i = 0; i < kLines; ++i) RefreshLine(i);
    RefreshButtons();
    RefreshSaleState();
}

void UIUniversalActivity::OnUpdate() {
    // Nothing is counted down unless the cooldown button is showing; the null checks cover a
    // window that closed itself in `OnCreate`.
    if (!cfgConstantTable || !btnADSaleCD || !btnADSaleCD->IsActive()) return;
    const int cd = cfgConstantTable->SaleCD;
    // The seconds left until `SaleCD` has passed since the last sale. With a cooldown of 300 and a
    // sale 120 seconds ago, 180 are left and the clock is filled to 0.4.
    const int left = cd + Record()->LastSaleTime - static_cast<int>(TimeUtil::GetNowUnixTimeSeconds());
    textSaleCD->SetText(UITools::getTimeString(std::max(left, 0)));
    // A cooldown of zero would divide by zero, so the clock is simply shown full.
    imgSaleClock->SetFill(cd > 0 ? 1 - static_cast<float>(left) / static_cast<float>(cd) : 1);
}

void UIUniversalActivity::RefreshTheme() {
    uiSpriteImage1->SetSpriteName(cfgWeekendactivityTable->ThemePic1);
    // The second picture is optional, and an empty name hides its node.
    const bool second = !cfgWeekendactivityTable->ThemePic2.empty();
    uiSpriteImage2->GetNode().SetActive(second);
    if (second) uiSpriteImage2->SetSpriteName(cfgWeekendactivityTable->ThemePic2);
}

void UIUniversalActivity::RefreshLine(int lineIndex) {
    Line& line = goLines[lineIndex];
    const std::vector<int>& thresholds = cfgWeekendactivityTable->ObjectNum;
    const Reward* reward = RewardOf(lineIndex);
    // A remote text or row with fewer lines leaves the rest out.
    line.root->SetActive(reward && lineIndex < std::ssize(thresholds));
    if (!line.root->IsActive()) return;

    const Ref<DataUniversalActivity> record = Record();
    const int threshold = thresholds[lineIndex];
    // The count is shown as it is, not cut at the threshold: 25 finds against 20 read "25/20" in
    // the reached colour.
    const bool reached = record->collectedNum >= threshold;
    line.desc->SetText(UITools::GetLanguage("Weekend_Task", threshold, cfgWeekendactivityTable->ObjectName));
    line.num->SetText(Format("{0}/{1}", record->collectedNum, threshold));
    for (const Ref<Text>& text : {line.desc, line.num}) text->SetColor(reached ? kReached : kNotReached);

    const Ref<Button> button = line.reward->Get<Button>();
    // A line is redrawn many times; without this each redraw would add another handler and one tap
    // would run them all.
    button->clicked.Clear();
    button->clicked.Add(Bind(this, [this, lineIndex] { OnClickReward(lineIndex); }));
    ShowLateSprite(*line.icon, kObjectIcons, UniversalRewardIcon(*reward));
    // Everything that depends on the state goes off first, so each branch below only turns on its
    // own parts and nothing lingers from the state before.
    for (const Ref<Node>& part : {line.ring, line.hasGot, line.clickGet}) part->SetActive(false);
    line.rewardDesc->GetNode().SetActive(false);

    // Relies on `UnlockReachedRewards` having run in `OnRefresh`.
    const int state = record->rewardState[lineIndex];
    const Ref<Animator> animation = line.reward->Get<Animator>();
    animation->Play(state == DataUniversalActivity::kClaimable ? "effect" : "Idle");
    if (state == DataUniversalActivity::kClaimed) {
        line.hasGot->SetActive(true);
        button->SetInteractable(false);
    } else if (state == DataUniversalActivity::kClaimable) {
        line.clickGet->SetActive(true);
        line.ring->SetActive(true);
        button->SetInteractable(true);
    } else {
        line.rewardDesc->GetNode().SetActive(true);
        // A skin is a single thing, so its line shows no number.
        line.rewardDesc->SetText(reward->ItemType == kSkin ? std::string() : Format("×{0}", reward->Num));
        // A locked skin can be looked at before it is won.
        button->SetInteractable(reward->ItemType == kSkin);
    }
}

// Shows exactly one of the three nodes. Free entries come before those with a video, the order in
// which `FinishActivity` uses them up.
void UIUniversalActivity::RefreshButtons() {
    const Ref<DataUniversalActivity> record = Record();
    btnFreeEnter->SetActive(false);
    btnADEnter->SetActive(false);
    textNoActiveTimes->SetActive(false);
    if (record->HasEntryLeft(0)) {
        btnFreeEnter->SetActive(true);
    } else if (record->HasEntryLeft(1)) {
        btnADEnter->SetActive(true);
    } else {
        textNoActiveTimes->SetActive(true);
    }
}

void UIUniversalActivity::RefreshSaleState() {}

void UIUniversalActivity::OnBtnADSale() {}

int UIUniversalActivity::GetSaleCoin(const CfgWeekendactivityTable& row, const std::vector<int>& listSaleObjectIDs) {
    double sum = 0;
    for (const int id : listSaleObjectIDs) sum += CfgObject::Get(id).Price;
    // The sum is kept as a double until the end, so only the total is rounded. Prices 120 and 85
    // at 150 percent make 307.5, which pays 308.
    return static_cast<int>(std::lround(sum * row.SaleTime / 100));
}

void UIUniversalActivity::OnClickReward(int lineIndex) {
    const Reward* reward = RewardOf(lineIndex);
    if (!reward) return;
    const Ref<DataUniversalActivity> record = Record();
    const int state = record->rewardState.at(lineIndex);
    // A tap means different things by state: a locked skin opens its preview, a claimable line
    // pays out, and anything else is ignored.
    if (state == DataUniversalActivity::kLocked && reward->ItemType == kSkin) {
        UITools::OpenWindow<UISkinPreview>(reward->ItemId);
        return;
    }
    if (state != DataUniversalActivity::kClaimable) return;

    UITools::OpenWindow<UIUniversalReward>(*reward);
    // Skins take their own path because the kind they carry means a goods group elsewhere, and the
    // reward manager would be handed an id that names a decoration.
    if (reward->ItemType == kSkin) {
        GetData<DataSkin>()->RewardSkin(reward->ItemId);
    } else {
        RewardManager::Instance()->ClaimReward(*reward, "", "");
    }
    // From here a second tap is turned away by the state check above. The redraw then shows the
    // tick and switches the button off.
    record->rewardState[lineIndex] = DataUniversalActivity::kClaimed;
    record->SetDirty();
    RefreshLine(lineIndex);
}

int UIUniversalActivity::NextLevelId() const {
    const std::vector<int>& levels = cfgWeekendactivityTable->Level;
    const int index = Record()->levelIndex;
    // The saved index can lie beyond a row with fewer levels, and then the first level is played.
    // The row must list at least one, or `at` throws. The index is only read here; it moves on in
    // `FinishActivity`.
    return levels.at(index >= 0 && index < std::ssize(levels) ? index : 0);
}

void UIUniversalActivity::OnBtnFreeEnter() {
    // When this answers true the entry is dropped, with the window left open and no entry used.
    if (LevelHelper::AskToTidyFullWarehouse()) return;
    Enter(NextLevelId());
}

void UIUniversalActivity::OnBtnADEnter() {
    // Asked before the video, so that nobody watches one only to be stopped by a full warehouse.
    if (LevelHelper::AskToTidyFullWarehouse()) return;
    // The entry is counted at the level's end, so a video that was watched is never lost to a closed window.
    PlayVideoFor(kVideo, [levelId = NextLevelId()] { Enter(levelId); });
}

void UIUniversalActivity::OnBtnClose() {
    Close();
}

}  // namespace tide

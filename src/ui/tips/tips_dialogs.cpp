/*
 * Runs the game's shared dialogs, each backed by a `Dialog` record that holds its element,
 * callbacks and video description. A `Show...` method writes the texts and calls `Open`, which
 * fills the record; the buttons, wired once in `OnAwake`, end in `Answer` or `WatchAd`, which read
 * the record at the tap and clear it. The special effect tips stand apart, with no record. The
 * content dialog also works with the dig guide, and `m_waitCheckGuide` holds back its answers
 * while that guide is being set up.
 */
#include "ui/tips/tips_dialogs.h"

#include "data/config/level_tables.h"
#include "data/player/data_player.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/canvas/layout.h"
#include "engine/core/guard.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "level/battle_event.h"
#include "level/hud/ui_main.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/video_button.h"

namespace tide {
namespace {

constexpr float kTextWidth = 800;
/// What a dialog's box holds besides its text.
constexpr float kBoxPadding = 454;
/// The level in which a player who has run out of power is first shown the way out.
constexpr int kExitHintLevelId = 2004;
/// Lets the content dialog spring open before the guide points at it.
constexpr float kGuideDelay = 0.2f;

}  // namespace

TIDE_COMPONENT(TipsDialogs);

void TipsDialogs::ShowDialog(std::string content, Callback<> onOK, Callback<> onCancel) {
    WriteAndFit("TxtDlgContent", "DlgContent", std::move(content));
    Open(m_plain, std::move(onOK), std::move(onCancel));
}

void TipsDialogs::ShowAdDialog(std::string content, Callback<> onReward, std::string times, Callback<> onCancel,
                               std::string description) {
    WriteAndFit("TxtAdDlgContent", "AdContent", std::move(content));
    SetText("TextAdTimes", std::move(times));
    Open(m_ad, std::move(onReward), std::move(onCancel), std::move(description));
}

void TipsDialogs::ShowAdCommonDialog(std::string title, std::string content, Callback<> onReward, Callback<> onCancel,
                                     std::string description) {
    SetText("TxtADCommonTitle", std::move(title));
    SetText("TxtADCommonContent", std::move(content));
    Open(m_adCommon, std::move(onReward), std::move(onCancel), std::move(description));
}

void TipsDialogs::ShowPowerDialog(Callback<> onReward) {
    // The battle is told to restore power before the caller's own reward runs. Declining is
    // handled here too, so callers supply no cancel action.
    const auto refill = [onReward] {
        SendMessage(BattleEvent::UI2BattleRestorePower{});
        onReward();
    };
    Open(m_power, refill, Bind(this, &TipsDialogs::DeclinePower), "激励视频|体力补充|物品购买|0|体力补充");
}

// Showing it again during the guide's delay replaces the texts and callbacks but starts no second
// routine.
void TipsDialogs::ShowContentDialog(std::string title, std::string description, Callback<> onYes, Callback<> onNo) {
    SetText("ContentTitle", std::move(title));
    SetText("ContentDescription", std::move(description));
    Open(m_content, std::move(onYes), std::move(onNo));
    // The guide has one row for this dialog, however often it is shown during the wait.
    if (m_waitCheckGuide || !NewbieGuideManager::Instance()->IsDoingMyGuide(NewbieGuideType::DigGame)) return;
    StartRoutine(GuideToYes());
}

void TipsDialogs::ShowSpecialEffectTips(std::string title, std::string description) {
    SetText("SpecialTipsTitle", std::move(title));
    SetText("SpecialEffectTipsDesc", std::move(description));
    Show("SpecialEffectTips");
    // The new text changes the size its parent needs, so the layout is redone in the same call.
    Layout::RebuildNow(*Find("SpecialEffectTipsDesc")->Parent());
}

void TipsDialogs::OnAwake() {
    const auto confirms = [this](std::string_view button, Dialog& dialog) {
        // The dialog is captured by reference and its callback read at the tap, so one wiring
        // serves every later `Open`. A captured copy would keep the empty callbacks of this
        // moment.
        OnClick(button, Bind(this, [this, &dialog] { Answer(dialog, dialog.onOK); }));
    };
    const auto cancels = [this](std::string_view button, Dialog& dialog) {
        OnClick(button, Bind(this, [this, &dialog] { Answer(dialog, dialog.onCancel); }));
    };
    const auto playsAd = [this](std::string_view button, Dialog& dialog) {
        OnClick(button, Bind(this, [this, &dialog] { WatchAd(dialog); }));
    };
    confirms("BtnDlgOK", m_plain);
    cancels("BtnDlgCancel", m_plain);
    playsAd("BtnAdDlgOK", m_ad);
    cancels("BtnAdDlgClose", m_ad);
    playsAd("BtnConfirm", m_adCommon);
    cancels("BtnCancel", m_adCommon);
    cancels("BtnBGClose", m_adCommon);
    playsAd("BtnPowerOK", m_power);
    cancels("BtnPowerClose", m_power);
    confirms("ContentYes", m_content);
    cancels("ContentNo", m_content);
    // Closing is neither Yes nor No: neither of the caller's callbacks is passed on.
    OnClick("CloseContentDialog", Bind(this, [this] { Answer(m_content, nullptr); }));
}

void TipsDialogs::Open(Dialog& dialog, Callback<> onOK, Callback<> onCancel, std::string adDescription) {
    // Replaces the whole record except the element, so nothing from an earlier showing survives.
    // Opening a dialog that is still up drops its former callbacks without calling them.
    dialog = {dialog.element, std::move(onOK), std::move(onCancel), std::move(adDescription)};
    Show(dialog.element);
}

// Takes the action by value, because it is often a callback from the very record that gets
// overwritten here.
void TipsDialogs::Answer(Dialog& dialog, Callback<> action) {
    // The dig guide is about to point at Yes, and would be left pointing at nothing.
    if (&dialog == &m_content && m_waitCheckGuide) return;
    // The dialog goes whatever becomes of the action: it covers the whole game.
    Guarded(dialog.element, action);
    // Only the element is kept, for the next `Open`; the callbacks go, along with whatever they
    // captured.
    dialog = {dialog.element};
    Show(dialog.element, false);
}

void TipsDialogs::WatchAd(Dialog& dialog) {
    // The copy must come first, since `Answer` empties the record. The dialog is gone before the
    // video starts, and its cancel callback is not run, whatever the video's outcome.
    const Dialog offer = dialog;
    Answer(dialog, nullptr);
    PlayVideoFor(offer.adDescription, offer.onOK);
}

// The text is set first because the box is measured from it. A preferred height of 150 at the
// fixed width makes a box of 604.
void TipsDialogs::WriteAndFit(std::string_view textName, std::string_view boxName, std::string content) {
    SetText(textName, std::move(content));
    Find<Rect>(boxName)->SetHeight(Find<Text>(textName)->PreferredHeight(kTextWidth) + kBoxPadding);
}

void TipsDialogs::DeclinePower() {
    const CfgLevelTable* level = GetData<DataRuntime>()->CurrLevelTable;
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    // The hint belongs to one level and is given once per player. In any other level, outside a
    // level, or with the flag already set, declining has no further effect.
    if (!level || level->Id != kExitHintLevelId || player->noPowerExitTips != 0) return;
    if (const Ref<UIMain> hud = UITools::GetWindow<UIMain>()) hud->ShowExitTips2(true);
    player->noPowerExitTips = 1;
    player->SetDirty();
}

// Waits 0.2 seconds, then hands the guide a step aimed at the Yes button. During the wait the flag
// makes `Answer` ignore the content dialog's buttons, so the target is still there when the step
// arrives.
Routine TipsDialogs::GuideToYes() {
    m_waitCheckGuide = true;
    co_await Seconds(kGuideDelay);
    // Cleared before the step is added: its click goes through `Answer`, which would turn it away
    // while the flag is set.
    m_waitCheckGuide = false;
    NewbieGuideData step{.target = Find("ContentYesGuideArea"),
                         .clickAction = Bind(this, [this] { Answer(m_content, m_content.onOK); })};
    NewbieGuideManager::Instance()->Add2DNewbieGuide(NewbieGuideType::DigGame, std::move(step));
}

}  // namespace tide

/*
 * Shows a special event with two answers and carries out the chosen one. OnRefresh takes the event
 * id from the window's user data and keeps the event's row, which both clicks read later, so a
 * refresh must come before a click. Both clicks meet in Choose, which asks for a video, takes
 * coins or lets a free answer through, and then opens the next event or calls DoSpecialEffect. A
 * video's reward takes its own path through RewardVideo, which needs only the effect id.
 */
#include "level/popups/ui_special_event_window.h"

#include <algorithm>

#include "data/config/level_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/core/maths.h"
#include "engine/text/text.h"
#include "level/battle_event.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"
#include "ui/widgets/video_button.h"

namespace tide {
namespace {

constexpr std::string_view kPictures = "UITexture/IconSpecialEvent/";
constexpr Color kCannotPay = Color::Hex(0xfc403f);
constexpr Color kCanPay = Color::Hex(0xf5d832);
/// The second option's cost that asks for a video.
constexpr int kVideoCost = -1;

// Values of an effect row's EventType. A value without a case in DoSpecialEffect, such as 1,
// changes nothing but still shows the row's tip.
enum EffectKind {
    kChain = 0,
    kRestoreShare = 2,
    kRestoreAmount = 3,
    kLoseShare = 4,
    kLoseAmount = 5,
    kGainCoins = 6,
    kLoseCoins = 7,
    kAward = 8,
    kMark = 9,
    kMoveFree = 10,
};

// Used for looks only; the real test is CostCoin in Choose. Costs of 0 and -1 count as payable
// with any balance from 0 up.
bool CanPay(int cost) {
    return GetData<DataPlayer>()->Coins >= cost;
}

/// A video's reward outlives the window, which has closed by then; a chain behind a video only shows its tip.
void RewardVideo(int effectId) {
    // Choose leaves the window open when it asks for a video, so it is closed here, before the
    // reward.
    UITools::CloseWindow<UISpecialEventWindow>();
    const CfgSpecialeventeffectTable& effect = CfgSpecialeventeffect::Get(effectId);
    if (effect.EventType == kChain) {
        UITools::ShowSpecialEffectTips(effect.EffectDesc01, effect.EffectDesc02);
        return;
    }
    UISpecialEventWindow::DoSpecialEffect(effect);
}

}  // namespace

TIDE_WINDOW(UISpecialEventWindow);

void UISpecialEventWindow::Open(int specialEventId) {
    UITools::OpenWindow<UISpecialEventWindow>(specialEventId);
}

void UISpecialEventWindow::OnCreate() {
    OnClick("FirstBtn", &UISpecialEventWindow::ClickFirst);
    OnClick("SecondBtn", &UISpecialEventWindow::ClickSecond);
}

void UISpecialEventWindow::OnRefresh() {
    m_specialEventID = UserData<int>();
    RefreshEventInfo();
}

void UISpecialEventWindow::RefreshEventInfo() {
    // Kept by address, so the table's rows must stay in place while the window is open.
    m_event = &CfgSpecialevent::Get(m_specialEventID);
    const CfgSpecialeventTable& event = *m_event;
    Find<Text>("TitleTxt")->SetText(event.EventName);
    Find<Text>("EventDescTxt")->SetText(event.EventDesc);
    Find<Text>("FirstTxt")->SetText(event.OptionsDesc01);
    ShowLateSprite(*Find<Image>("EventImg"), kPictures, event.PicRes);

    const auto showCost = [this](std::string_view text, int cost) {
        const Ref<Text> label = Find<Text>(text);
        label->SetText(std::to_string(cost));
        label->SetColor(CanPay(cost) ? kCanPay : kCannotPay);
    };
    Find("CostGroup")->SetActive(event.CostGold01 > 0);
    showCost("CostTxt", event.CostGold01);
    // Grey is a look and does not disable the button: a click still reaches Choose, which answers
    // with the no-money tip.
    Find<UISprite>("FirstBtn")->SetSpriteName(CanPay(event.CostGold01) ? "btn_greenL_Image" : "btn_greyM_Image");

    Find("CostGroup2")->SetActive(event.CostGold02 > 0);
    Find<Text>("SecondTxt")->SetText(event.OptionsDesc02);
    const bool video = event.CostGold02 == kVideoCost;
    Find("AdImg")->SetActive(video);
    showCost("CostTxt2", event.CostGold02);
    std::string second = video ? "btn_yellowL_Image" : "btn_purpleL_Image";
    // A cost of -1 gives yellow and 0 gives purple; a cost of 50 gives purple with 80 coins and
    // grey with 30.
    if (event.CostGold02 > 0 && !CanPay(event.CostGold02)) second = "btn_greyM_Image";
    Find<UISprite>("SecondBtn")->SetSpriteName(second);
}

void UISpecialEventWindow::ClickFirst() {
    Choose(m_event->CostGold01, m_event->Options01, false);
}

void UISpecialEventWindow::ClickSecond() {
    Choose(m_event->CostGold02, m_event->Options02, true);
}

// A negative cost leads to a video for the second answer and does nothing for the first. A cost of
// 0 skips the payment.
void UISpecialEventWindow::Choose(int cost, int effectId, bool second) {
    if (cost < 0) {
        if (!second) return;
        // The callback captures the id alone and not the window, so it does not depend on the
        // window still being there.
        PlayVideoFor("激励视频|特殊事件|特殊事件触发广告", [effectId] { RewardVideo(effectId); });
        return;
    }
    // CostCoin both checks and charges. When it refuses, the window stays open, so the player can
    // still take the other answer.
    if (cost > 0 && !GetData<DataPlayer>()->CostCoin(cost, "特殊事件", std::to_string(m_specialEventID))) {
        UITools::ShowTips("Tips_NoMoney");
        return;
    }
    const CfgSpecialeventeffectTable& effect = CfgSpecialeventeffect::Get(effectId);
    // Closed before a chain opens the next event in a window of this same type. The effect is a
    // table row, so it can still be read afterwards.
    Close();
    if (effect.EventType == kChain) {
        Open(ToInt(effect.Param01));
    } else {
        DoSpecialEffect(effect);
    }
}

// What Param01 holds depends on the type: a share, an amount, coins or the first value of an
// award. Restoring and losing power use the same message and differ in sign, so a kLoseAmount of
// 20 sends a Value of -20.
void UISpecialEventWindow::DoSpecialEffect(const CfgSpecialeventeffectTable& effect) {
    switch (effect.EventType) {
        case kRestoreShare: SendMessage(BattleEvent::UI2BattleRestorePower{.Percent = effect.Param01}); break;
        case kRestoreAmount: SendMessage(BattleEvent::UI2BattleRestorePower{.Value = ToInt(effect.Param01)}); break;
        case kLoseShare: SendMessage(BattleEvent::UI2BattleRestorePower{.Percent = -effect.Param01}); break;
        case kLoseAmount: SendMessage(BattleEvent::UI2BattleRestorePower{.Value = -ToInt(effect.Param01)}); break;
        case kGainCoins: GetData<DataPlayer>()->AddCoins(ToInt(effect.Param01), "特殊事件获得金币", ""); break;
        case kLoseCoins: {
            const Ref<DataPlayer> player = GetData<DataPlayer>();
            // Capped at what the player has, so the charge never exceeds the balance: a loss of 50
            // with 30 coins takes 30.
            const float lost = std::min(effect.Param01, static_cast<float>(player->Coins));
            player->CostCoin(ToInt(lost), "特殊事件减少金币", "");
            break;
        }
        case kAward:
            SendMessage(BattleEvent::ActionSpecialEventAwardOver{ToInt(effect.Param01), ToInt(effect.Param02)});
            break;
        case kMark: SendMessage(BattleEvent::UI2BattleMarkBound{}); break;
        case kMoveFree: SendMessage(BattleEvent::UI2BattleMoveFree{}); break;
        default: break;
    }
    UITools::ShowSpecialEffectTips(effect.EffectDesc01, effect.EffectDesc02);
}

}  // namespace tide

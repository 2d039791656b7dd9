/*
 * Fills the description window of one object from the config tables, the player's saved data and
 * the run's state, and reports when the player has closed it. Open packs its arguments into a
 * Subject, which OnRefresh reads back and passes on to one step for each part of the window. The
 * mask and the OK button share a single way out: ClickClose starts the closing tweens, and the end
 * of the dialog's fade runs Finish, which closes the window and sends UIObjectDesOver. Showing a
 * description also records it as seen, so a refresh changes player data.
 */
#include "level/popups/ui_object_description.h"

#include <algorithm>

#include "data/config/event_tables.h"
#include "data/config/hall_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/config/text_tables.h"
#include "data/player/data_player.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"
#include "framework/audio/audio_manager.h"
#include "hall/collection/data_collection.h"
#include "hub/words/data_national_activity.h"
#include "level/battle_event.h"
#include "level/entities/object_kinds.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"

namespace tide {
namespace {

/// So that the tap which picked the object cannot also dismiss its description.
constexpr float kCloseLockSeconds = 0.2f;
// Shared by the dialog and the word bubble, so that both have faded out when Finish runs.
constexpr float kCloseSeconds = 0.2f;
constexpr float kHintSeconds = 0.3f;
constexpr float kWordDelay = 0.05f;
constexpr float kWordSeconds = 0.5f;

// Values of the object's Size column, which ShowGrade reads as a grade and not as a measure.
constexpr int kRareSize = 2;
constexpr int kFinestSize = 3;
constexpr int kEasterEggSize = 5;

// Only the first id of the row is matched against the archive. An object without an archive entry
// does not count as missing, and nothing does while Collection2 may not be shown.
bool IsMissingFromBook(const CfgObjectdesTable& description) {
    if (!UITools::GetCanShow(UnlockType::Collection2) || description.ObjectID.empty()) return false;
    const CfgArchivesTable* entry = CfgArchives::First(&CfgArchivesTable::ObjectGroup, description.ObjectID.front());
    return entry && std::ranges::count(GetData<DataCollection>()->GetCollectionItems(), entry) == 0;
}

// A Word of 0 means that the object has none. The current level must also be listed in the
// activity's row; without a current level the answer is no.
bool CarriesEventWord(const CfgObjectTable& object) {
    const CfgLevelTable* level = GetData<DataRuntime>()->CurrLevelTable;
    return object.Word != 0 && level && std::ranges::count(DataNationalActivity::Row().ActivityPara, level->Id) > 0;
}

}  // namespace

TIDE_WINDOW(UIObjectDescription, .FullScreen = true);

void UIObjectDescription::Open(int objectId, bool first, bool battleSuccess) {
    UITools::OpenWindow<UIObjectDescription>(Subject{objectId, first, battleSuccess});
}

void UIObjectDescription::OnCreate() {
    m_dialog = Find("DlgBg");
    m_collectTips = Find("CollectTips");
    m_wordBubble = Find("imgTextBubble");
    OnClick("Mask", &UIObjectDescription::ClickClose);
    OnClick("OK", &UIObjectDescription::ClickClose);
}

void UIObjectDescription::OnRefresh() {
    const Subject& subject = UserData<Subject>();
    const CfgObjectTable& object = CfgObject::Get(subject.objectId);
    // Switched off first, so that switching it on is a real change even if an earlier refresh left
    // the star active.
    Find("FX_ui_star")->SetActive(false);
    Find("FX_ui_star")->SetActive(true);
    AllowClosing(false);
    Tweens::After(this, kCloseLockSeconds, Bind(this, [this] { AllowClosing(true); }));

    // Without a description row the texts and the collection hint stay as they were; the icon,
    // grade, word and result are still filled in.
    if (const CfgObjectdesTable* description = GetData<DataRuntime>()->GetObjectDes(object.Id)) {
        RefreshDes(*description, subject);
        ShowCollectionHint(*description);
    }
    ShowLateSprite(*Find<Image>("Icon"), kObjectIcons, object.Icon);
    ShowGrade(object);
    ShowEventWord(object);
    ShowGameResult(object, subject.battleSuccess);
}

void UIObjectDescription::RefreshDes(const CfgObjectdesTable& description, const Subject& subject) {
    const auto player = GetData<DataPlayer>();
    // Has to be read before ScanObjDes below records the row, or the first-time text and the new
    // badge would not show.
    const bool seen = player->HasScanObjDes(description.Id);
    std::string text = seen || description.FirstShow.empty() ? description.GeneralShow : description.FirstShow;
    // A lost game overrides both other texts. An unseen row with a FirstShow gives FirstShow, the
    // next time GeneralShow, but after a lost game FailShow either way.
    if (description.PlayType != 0 && !subject.battleSuccess) text = description.FailShow;
    Find<Text>("TextDes")->SetText(text);
    Find<Text>("TextTitle")->SetText(description.TitleShow);
    // The badge needs both: a group new to this run and a description the player has not seen
    // before.
    Find("NewImg")->SetActive(subject.first && !seen);
    player->ScanObjDes(description.Id);
}

// Sets every node on or off on each call, so nothing remains from an object shown earlier. A Size
// of 2 gives image_label03 with the xiyou effect, 3 gives image_label01 with the jipin effect;
// IsRare is judged apart from Size.
void UIObjectDescription::ShowGrade(const CfgObjectTable& object) {
    const int size = object.Size;
    Find("RareBg")->SetActive(object.IsRare == 1);
    Find("QualityImg")->SetActive(size == kRareSize || size == kFinestSize);
    Find<UISprite>("QualityImg")->SetSpriteName(size == kFinestSize ? "image_label01_Image" : "image_label03_Image");
    Find("FX_ui_xiyou")->SetActive(size == kRareSize);
    Find("FX_ui_jipin")->SetActive(size == kFinestSize);
    Find("ValueItemIcon")->SetActive(size == kExhibitSize);
    Find("FX_ui_wujiazhibao01")->SetActive(size == kExhibitSize);
    Find("EasterEggIcon")->SetActive(size == kEasterEggSize);
}

void UIObjectDescription::ShowCollectionHint(const CfgObjectdesTable& description) {
    m_collectTips->SetActive(IsMissingFromBook(description));
    if (!m_collectTips->IsActive()) return;
    // Put back to the start, so that the slide covers the whole way on every refresh.
    m_collectTips->SetLocalPosition(Find("StartTip")->LocalPosition());
    Tweens::MoveLocal(m_collectTips, Find("EndTip")->LocalPosition(), kHintSeconds).Eased(Ease::InCubic);
}

// The bubble appears after 0.05 seconds at scale 0.3, reaches full size at 0.55 and gets its
// animator only then. The buttons unlock at 0.2, so a player can close the window while it is
// still growing.
void UIObjectDescription::ShowEventWord(const CfgObjectTable& object) {
    m_wordBubble->SetActive(false);
    if (!CarriesEventWord(object)) return;
    FindIn<Text>(*m_wordBubble, "text")->SetText(CfgTextlist::Get(object.Word).Word);
    m_wordBubble->SetLocalScale(0.3f);
    Sequence(m_wordBubble)
        .Wait(kWordDelay)
        .Call(Bind(this, [this] { m_wordBubble->SetActive(true); }))
        .Append(Tweens::Scale(m_wordBubble, 1, kWordSeconds).Eased(Ease::OutBack))
        .Call(Bind(this, [this] { m_wordBubble->Get<Animator>()->SetEnabled(true); }));
}

void UIObjectDescription::ShowGameResult(const CfgObjectTable& object, bool success) {
    const ObjectType type{object.Type};
    // Only these two kinds have a result to sound; the result node below is for digs alone.
    if (AudioManager::Exists() && (type == ObjectType::Insect || type == ObjectType::Dig))
        AudioManager::Instance()->PlaySound(success ? "Audio/UI/boss_victory" : "Audio/UI/effect_appear");
    Find("DigResult")->SetActive(type == ObjectType::Dig);
    Find("DigSuccess")->SetActive(success);
    Find("DigFail")->SetActive(!success);
}

void UIObjectDescription::AllowClosing(bool allowed) {
    Find<Button>("Mask")->SetInteractable(allowed);
    Find<Button>("OK")->SetInteractable(allowed);
}

void UIObjectDescription::ClickClose() {
    // Locked at once, so that a second tap cannot start the closing again.
    AllowClosing(false);
    const Ref<CanvasGroup> dialog = m_dialog->Get<CanvasGroup>();
    // Ends any tween still on the dialog, so that the growth to 1.4 starts from exactly 1.
    Tweens::Kill(m_dialog);
    m_dialog->SetLocalScale(1);
    dialog->SetAlpha(0.5f);
    Tweens::Scale(m_dialog, 1.4f, kCloseSeconds);
    Tweens::Fade(dialog, 0, kCloseSeconds).OnComplete(Bind(this, &UIObjectDescription::Finish));

    if (m_collectTips->IsActive()) {
        Tweens::Kill(m_collectTips);
        Tweens::MoveLocal(m_collectTips, Find("StartTip")->LocalPosition(), kHintSeconds).Eased(Ease::InOutCubic);
    }
    if (m_wordBubble->IsActive()) {
        // Stops an opening sequence that is still running, whose last call would switch the
        // animator on again during the fade.
        Tweens::Kill(m_wordBubble);
        m_wordBubble->Get<Animator>()->SetEnabled(false);
        Tweens::Scale(m_wordBubble, 2, kCloseSeconds).Eased(Ease::InCirc);
        Tweens::Fade(m_wordBubble->Get<CanvasGroup>(), 0, kCloseSeconds).Eased(Ease::InCirc);
    }
}

void UIObjectDescription::Finish() {
    Close();
    SendMessage(BattleEvent::UIObjectDesOver{});
}

}  // namespace tide

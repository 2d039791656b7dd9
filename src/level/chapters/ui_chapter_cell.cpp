/*
 * Draws a chapter's card in one of four states and carries out its unlocking. SetData stores the
 * chapter and the list's callbacks, then Refresh picks the state from the saved progress, the
 * player's level and the coins. An unlock tap checks the state anew, pays in coins or through a
 * video, records the unlock and only then redraws the card and plays the particle. Since a card
 * may be given other data while a video runs, the unlock is carried by chapter id and not by the
 * card. Taps on the card, its fold and its levels go back to the list through the callbacks.
 */
#include "level/chapters/ui_chapter_cell.h"

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/particles/particles.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "framework/assets/resource_manager.h"
#include "framework/events/event_manager.h"
#include "level/chapters/chapter_cell_looks.h"
#include "platform/format.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/video_button.h"

namespace tide {
namespace {

constexpr const char* kUnlockParticle = "Particle/F_UI_Unlock_04";
constexpr const char* kComingSoonPicture = "Chapter_bg01";
constexpr const char* kCopySuffix = "(Clone)";

/// What an unlock does once it has been paid for. The window may have closed during a video.
void FinishUnlock(int chapterId) {
    GetData<DataLevel>()->UnlockChapter(chapterId);
    SendMessage(PlayerEvent::OnlineRewardClaim{});
}

}  // namespace

TIDE_COMPONENT(UIChapterCell);

void UIChapterCell::Describe(Fields& fields) {
    fields("chapterImage", m_chapterImage);
    fields("finishedMark", m_finishedMark);
    fields("serialText", m_serialText);
    fields("nameText", m_nameText);
    fields("progressText", m_progressText);
    fields("progressBg", m_progressBg);
    fields("unlockButton", m_unlockButton);
    fields("adUnlockButton", m_adUnlockButton);
    fields("lockGroup", m_lockGroup);
    fields("comingSoonGroup", m_comingSoonGroup);
    fields("newBadge", m_newBadge);
    fields("waitUnlockGroup", m_waitUnlockGroup);
    fields("coinCostGroup", m_coinCostGroup);
    fields("priceText", m_priceText);
    fields("unlockItemText", m_unlockItemText);
    fields("needLevelText", m_needLevelText);
    fields("unlockPriceText", m_unlockPriceText);
    fields("exhibitButton", m_exhibitButton);
    fields("exhibitIcon", m_exhibitIcon);
    fields("exhibitOwned", m_exhibitOwned);
    fields("foldedLevelHolder", m_foldedLevelHolder);
    fields("foldTarget", m_foldTarget);
}

void UIChapterCell::DescribeActions(Actions& actions) {
    actions("OnClickUnlock", &UIChapterCell::OnClickUnlock);
    actions("OnClickLock", &UIChapterCell::OnClickLock);
    actions("OnClickChapter", &UIChapterCell::OnClickChapter);
    actions("OnClickCell", &UIChapterCell::OnClickCell);
    actions("OnClickLevel", &UIChapterCell::OnClickLevel);
    actions("OnClickValueItemInfo", &UIChapterCell::OnClickValueItemInfo);
}

int UIChapterCell::ChapterId() const {
    // 0 stands for a card without a chapter row.
    return m_data.TableData ? m_data.TableData->Id : 0;
}

void UIChapterCell::SetData(const UISelectChapter::ChapterData& data, Callback<int> onShowLevels,
                            Callback<int> onSelect, Callback<int> onFold) {
    // The data must hold a chapter row unless it is marked as coming soon, because Refresh reads
    // the row without a check.
    m_data = data;
    m_onShowLevels = std::move(onShowLevels);
    m_onSelect = std::move(onSelect);
    m_onFold = std::move(onFold);
    Refresh(false);
}

void UIChapterCell::Refresh(bool showNew) {
    // Each state sets the lock, the waiting group, the badge and the progress on or off, since the
    // card may still show an earlier state.
    if (m_data.IsComingSoon) {
        m_lockGroup->SetActive(false);
        m_waitUnlockGroup->SetActive(false);
        m_newBadge->SetActive(false);
        m_comingSoonGroup->SetActive(true);
        m_progressText->GetNode().SetActive(false);
        m_progressBg->SetActive(false);
        m_nameText->GetNode().SetActive(false);
        m_finishedMark->SetActive(false);
        m_exhibitButton->SetActive(false);
        // There is no row to take a number from, so it is one past the highest chapter: after
        // chapter 7 the card says 8.
        m_serialText->SetText(UITools::GetLanguage("UI_ChapterID", LevelHelper::GetMaxChapterId() + 1));
        ShowLateSprite(*m_chapterImage, kChapterPictures, kComingSoonPicture);
        return;
    }
    const CfgChapterTable& chapter = *m_data.TableData;
    m_serialText->SetText(UITools::GetLanguage("UI_ChapterID", chapter.Id));
    m_comingSoonGroup->SetActive(false);
    ShowLateSprite(*m_chapterImage, kChapterPictures, chapter.ChapterRes);
    m_finishedMark->SetActive(LevelHelper::ChapterFinished(chapter.Id));
    m_nameText->SetText(chapter.Title);
    m_nameText->GetNode().SetActive(true);
    RefreshExhibit();

    // With the saved chapter at 3, chapter 4 can wait for its unlock while 5 falls through to the
    // locked state. Chapter 4 is locked too as long as ShowUnlockCost says no.
    const Ref<DataLevel> frontier = GetData<DataLevel>();
    const std::int64_t coins = GetData<DataPlayer>()->Coins;
    if (LevelHelper::ChapterUnlocked(chapter.Id)) {
        m_progressText->SetText(
            Format("{0}/{1}", LevelHelper::GetChapterProgress(chapter.Id), LevelHelper::GetLevelNum(chapter.Id)));
        m_progressText->GetNode().SetActive(true);
        m_progressBg->SetActive(true);
        m_lockGroup->SetActive(false);
        m_waitUnlockGroup->SetActive(false);
        m_newBadge->SetActive(showNew);
    } else if (chapter.Id == frontier->ChapterId + 1 && DataLevel::ShowUnlockCost()) {
        m_progressText->GetNode().SetActive(false);
        m_progressBg->SetActive(false);
        m_waitUnlockGroup->SetActive(true);
        m_coinCostGroup->SetActive(true);
        const CfgItemTable* item = CfgItem::TryFind(chapter.UnlockItem);
        // A missing item row leaves the name empty instead of failing.
        m_unlockItemText->SetText(UITools::GetLanguage("UI_ChapterUnlock", item ? item->ItemName : ""));
        m_priceText->SetText(Format("{0}", chapter.UnlockItemNum));
        m_priceText->SetColor(PriceColour(chapter.UnlockItemNum));
        m_lockGroup->SetActive(false);
        m_newBadge->SetActive(false);
        // For a price of 500 and a limit of 100, 420 coins leave a gap of 80 and offer the video.
        // With 500 coins the gap is 0, and with 300 it is 200; both show the plain button, which
        // in the second case answers with a tip.
        const std::int64_t gap = chapter.UnlockItemNum - coins;
        const bool byVideo = gap > 0 && gap <= LevelHelper::GetAdCoinLimit();
        m_unlockButton->GetNode().SetActive(!byVideo);
        m_adUnlockButton->GetNode().SetActive(byVideo);
    } else {
        m_progressText->GetNode().SetActive(false);
        m_progressBg->SetActive(false);
        // When both the level and the previous chapter are lacking, the level is named first;
        // OnClickLock chooses its tip in the same order.
        const bool lowLevel = GetData<DataPlayer>()->GetMainCityLevel() < chapter.NeedPlayerLevel;
        m_needLevelText->SetText(lowLevel ? Format("市场口碑达到{0}级时解锁", chapter.NeedPlayerLevel)
                                          : UITools::GetLanguage("UIChapter_NotFinishLastChapter"));
        m_unlockPriceText->SetText(Format("{0}", chapter.UnlockItemNum));
        m_unlockPriceText->SetColor(PriceColour(chapter.UnlockItemNum));
        m_lockGroup->SetActive(true);
        m_waitUnlockGroup->SetActive(false);
        m_newBadge->SetActive(false);
    }
}

void UIChapterCell::RefreshExhibit() {
    int valuable = 0;
    // The first level of the chapter with an exhibit wins, in table order. If there is none, the
    // id stays 0 and ShowExhibit hides the button.
    for (const CfgLevelTable& level : CfgLevel::Rows()) {
        if (level.ChapterId == m_data.TableData->Id && level.ValuableItemId != 0) {
            valuable = level.ValuableItemId;
            break;
        }
    }
    m_valuableItemId = valuable;
    ShowExhibit(valuable, *m_exhibitButton, *m_exhibitIcon, *m_exhibitOwned);
}

void UIChapterCell::OnClickUnlock() {
    if (m_data.IsComingSoon) return;
    const CfgChapterTable& chapter = *m_data.TableData;
    const int chapterId = chapter.Id;
    // Only the chapter that waits can be unlocked, so that no coins are taken for nothing.
    if (chapterId != GetData<DataLevel>()->ChapterId + 1 || !DataLevel::ShowUnlockCost()) return;
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    // CostCoin reports whether it could pay; on failure the code below works out whether a video
    // can cover the rest.
    if (player->CostCoin(chapter.UnlockItemNum, "章节解锁", Format("{0}", chapterId))) {
        FinishUnlock(chapterId);
        UnlockDone();
        return;
    }
    // The coins held now are the player's share. For a price of 500 with 420 held, the video
    // stands for 80 and 420 are taken afterwards.
    const std::int64_t held = player->Coins;
    if (chapter.UnlockItemNum - held > LevelHelper::GetAdCoinLimit()) {
        UITools::ShowTips("Tips_NoMoney");
        return;
    }
    const Ref<UIChapterCell> self(this);
    PlayVideoFor("激励视频|解锁关卡|立即解锁|0|补齐差价", [held, chapterId, self] {
        const Ref<DataPlayer> payer = GetData<DataPlayer>();
        // The balance is read again, because it may have changed while the video played.
        if (payer->Coins >= held) payer->CostCoin(held, "章节解锁", Format("{0}", chapterId));
        FinishUnlock(chapterId);
        // The unlock above holds even if the card is gone. The card is redrawn only while it still
        // shows the same chapter.
        if (self && self->ChapterId() == chapterId) self->UnlockDone();
    });
}

void UIChapterCell::UnlockDone() {
    // The unlock must be recorded before this, as the badge appears only in the unlocked state.
    Refresh(true);
    if (const Ref<UISelectChapter> window = UITools::GetWindow<UISelectChapter>()) window->InitChapterScroller();
    PlayUnlockParticle();
}

void UIChapterCell::OnClickLock() {
    if (!m_data.TableData) return;
    if (GetData<DataPlayer>()->GetMainCityLevel() < m_data.TableData->NeedPlayerLevel) {
        UITools::ShowTips("口碑等级不足，前往市场售卖山货提升等级");
    } else {
        UITools::ShowTips("UIChapter_NotFinishLastChapter");
    }
}

void UIChapterCell::OnClickChapter() {
    // Folding and selecting have separate callbacks; neither runs for a coming soon card or when
    // its callback is unset.
    if (!m_data.IsComingSoon && m_onFold) m_onFold(ChapterId());
}

void UIChapterCell::OnClickCell() {
    if (!m_data.IsComingSoon && m_onSelect) m_onSelect(ChapterId());
}

void UIChapterCell::OnClickLevel() {
    // Takes the new badge off before the levels are shown.
    Refresh(false);
    if (m_onShowLevels) m_onShowLevels(ChapterId());
}

void UIChapterCell::OnClickValueItemInfo() {
    OpenExhibitInfo(m_valuableItemId);
}

void UIChapterCell::SetCanvasGroupInteractable(bool value) {
    // The group is added on first use, so the node need not carry one.
    const Ref<CanvasGroup> group = GetNode().GetOrAdd<CanvasGroup>();
    group->SetInteractable(value);
    group->SetTakesHits(value);
}

Ref<Node> UIChapterCell::RecycleLevel(const Node& levelCell) {
    std::string name = levelCell.Name();
    // Copies are matched by name, so the suffix is cut first: "Level_3(Clone)" is looked up as
    // "Level_3".
    if (const auto suffix = name.find(kCopySuffix); suffix != std::string::npos) name.erase(suffix);
    for (const Ref<Node>& child : m_foldedLevelHolder->Children()) {
        if (child->Name() == name) return child;
    }
    const Ref<Node> copy = levelCell.Clone(m_foldedLevelHolder);
    // Without the cut name, the search above would miss this copy next time and make another. A
    // new copy starts hidden, while a found one is returned as it is.
    copy->SetName(name);
    copy->SetActive(false);
    return copy;
}

void UIChapterCell::PlayUnlockParticle() {
    // The particle is loaded on the first unlock and kept for later ones. If it cannot be made,
    // the unlock goes on without it and the next call tries again.
    if (!m_unlockParticle) {
        AssetOperationHandle handle = ResourceManager::Instance()->LoadAssetSync<Template>(kUnlockParticle);
        m_unlockParticle = handle.InstantiateObject(&GetNode());
        handle.Release();
        if (!m_unlockParticle) return;
    }
    m_unlockParticle->SetParent(&GetNode(), Keep::Local);
    // Siblings may have been added or reordered since the last play, so the order, place and scale
    // are set each time.
    m_unlockParticle->MoveToFront();
    if (Rect* rect = m_unlockParticle->RectOrNull()) rect->SetAnchoredPosition(Vec2(0));
    m_unlockParticle->SetLocalScale(1);
    // Switching it off first makes the next line a real activation even when it is still on from
    // an earlier play.
    m_unlockParticle->SetActive(false);
    m_unlockParticle->SetActive(true);
    for (const Ref<Particles>& particles : m_unlockParticle->GetAllInTree<Particles>()) particles->Play();
}

void UIChapterCell::OnDestroy() {
    // The image may be unset or already gone by now. Hiding it along with clearing the sprite
    // keeps an empty image from showing.
    if (m_chapterImage) {
        m_chapterImage->SetSprite(nullptr);
        m_chapterImage->GetNode().SetActive(false);
    }
}

}  // namespace tide

/*
 * Shows one chapter's pass with its price, and on a tap pays for it if needed, unlocks the chapter
 * and enters a level. OnCreate binds the widgets and finds the chapter by the id in the user data,
 * and OnRefresh and OnClickBuy rely on both. The same IsItemOwned test decides which button is
 * visible and whether coins are taken.
 */
#include "level/chapters/ui_unlock_next_chapter.h"

#include <algorithm>

#include "data/config/level_tables.h"
#include "data/config/object_icons.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "hall/data_exhibition_hall.h"
#include "level/chapters/chapter_cell_looks.h"
#include "platform/format.h"
#include "ui/tips/tips_chapter_coins.h"
#include "ui/tips/ui_tips.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"

namespace tide {

TIDE_WINDOW(UIUnlockNextChapter);

void UIUnlockNextChapter::OnCreate() {
    OnClick("BtnClose", &UIUnlockNextChapter::Close);
    // Both buttons lead to OnClickBuy, which tests ownership again, so the button that was showing
    // does not decide the payment.
    m_buy = OnClick("BtnBuy", &UIUnlockNextChapter::OnClickBuy);
    m_unlock = OnClick("BtnUnlock", &UIUnlockNextChapter::OnClickBuy);
    m_price = Find<Text>("TxtPrice");
    m_chapterName = Find<Text>("TxtChapterName");
    m_unlockInfo = Find<Text>("UnlockInfo");
    m_seafood = Find<Image>("SpNewSeafoodIcon");
    m_icon = Find<Image>("SpIcon");
    // Keeps a pointer to the table row, so the row has to stay in place as long as the window uses
    // it.
    m_chapter = &CfgChapter::Get(UserData<int>());
}

bool UIUnlockNextChapter::IsItemOwned() const {
    const std::vector<int> owned = GetData<DataExhibitionHall>()->AllGainedRewardAndUnlockChapterItem();
    return std::ranges::find(owned, m_chapter->UnlockItem) != owned.end();
}

void UIUnlockNextChapter::OnRefresh() {
    // An unknown item gives an empty name and a price of 0. OnClickBuy reads its cost from the
    // same field.
    const CfgItemTable* item = CfgItem::TryFind(m_chapter->UnlockItem);
    const std::string itemName = item ? item->ItemName : "";
    const bool owned = IsItemOwned();
    m_unlockInfo->SetText(UITools::GetLanguage(owned ? "UIChapter_HaveItem" : "UI_ChapterUnlock", itemName));
    m_buy->GetNode().SetActive(!owned);
    m_unlock->GetNode().SetActive(owned);
    m_price->SetText(Format("{0}", item ? item->Value : 0));
    m_chapterName->SetText(m_chapter->Title);
    ShowLateSprite(*m_icon, kChapterPictures, m_chapter->ChapterIco);
    ShowLateSprite(*m_seafood, kObjectIcons, m_chapter->ShowSeaFood);
    m_seafood->GetNode().SetLocalScale(m_chapter->ShowScale.ToVector3());
}

void UIUnlockNextChapter::OnClickBuy() {
    const int chapterId = m_chapter->Id;
    const Ref<DataLevel> level = GetData<DataLevel>();
    // A window left open from before would otherwise take the coins for a chapter that cannot be unlocked.
    if (!level->NeedUnlockNextChapter || chapterId != level->ChapterId + 1) {
        Close();
        return;
    }
    if (!IsItemOwned()) {
        const CfgItemTable* item = CfgItem::TryFind(m_chapter->UnlockItem);
        // When the payment fails, nothing is unlocked and this window stays open behind the tip.
        if (!GetData<DataPlayer>()->CostCoin(item ? item->Value : 0, "章节解锁", "")) {
            if (const Ref<TipsChapterCoins> panel = UITips::Section<TipsChapterCoins>()) {
                panel->showUIADUnlockChapter(*m_chapter);
            }
            return;
        }
    }
    // Unlocking comes first, so that the LevelId read below already reflects it.
    level->UnlockChapter(chapterId);
    Close();
    LevelHelper::EnterLevel(level->LevelId);
    SendMessage(PlayerEvent::OnlineRewardClaim{});
}

void UIUnlockNextChapter::OnDestroy() {
    if (m_icon) m_icon->SetSprite(nullptr);
    if (m_seafood) m_seafood->SetSprite(nullptr);
}

}  // namespace tide

/*
 * Fills a level's card with its picture, price, lock and exhibit, and reports a tap to the list
 * through the select callback. SetData does nearly all the work and runs anew for each level the
 * cell is given, so it sets the whole look each time. It may also attach the beginner's guide to
 * the cell, if the guide's current step concerns this level and the window grants the claim. The
 * cell itself neither pays nor enters; it hands over the level's row.
 */
#include "level/chapters/ui_level_cell.h"

#include "data/config/level_tables.h"
#include "data/config/object_icons.h"
#include "data/config/object_tables.h"
#include "data/levels/level_helper.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "hall/museum/data_exhibits.h"
#include "level/chapters/chapter_cell_looks.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"

namespace tide {
namespace {

constexpr int kSecondLevel = 1002;
constexpr int kThirdLevel = 1003;

}  // namespace

TIDE_COMPONENT(UILevelCell);

void UILevelCell::Describe(Fields& fields) {
    fields("levelImage", m_levelImage);
    fields("nameText", m_nameText);
    fields("serialText", m_serialText);
    fields("goButton", m_goButton);
    fields("adGoButton", m_adGoButton);
    fields("lockGroup", m_lockGroup);
    fields("costText", m_costText);
    fields("finishedMark", m_finishedMark);
    fields("guideArea", m_guideArea);
    fields("canGoBg", m_canGoBg);
    fields("noMoneyBg", m_noMoneyBg);
    fields("exhibitButton", m_exhibitButton);
    fields("exhibitIcon", m_exhibitIcon);
    fields("exhibitOwned", m_exhibitOwned);
}

void UILevelCell::DescribeActions(Actions& actions) {
    actions("OnGo", &UILevelCell::OnGo);
    actions("OnADGo", &UILevelCell::OnADGo);
    actions("OnClickValueItemInfo", &UILevelCell::OnClickValueItemInfo);
}

int UILevelCell::LevelId() const {
    // 0 stands for a cell that has no level yet.
    return m_data.TableData ? m_data.TableData->Id : 0;
}

void UILevelCell::SetData(const UISelectChapter::LevelData& data, Callback<const CfgLevelTable&> onSelect) {
    m_data = data;
    m_onSelect = std::move(onSelect);
    // The row must exist; it is read without a check.
    const CfgLevelTable& level = *data.TableData;

    ShowLateSprite(*m_levelImage, kChapterPictures, level.LevelRes);
    m_serialText->SetText(UITools::GetLanguage("UI_LevelID", level.ChapterId, level.LevelSerial));
    m_lockGroup->SetActive(!LevelHelper::LevelUnlocked(level.Id));
    m_nameText->SetText(level.LevelTitle);
    m_costText->SetText(Format("{0}", level.UnlockItemNum));
    m_costText->SetColor(PriceColour(level.UnlockItemNum));
    m_finishedMark->SetActive(LevelHelper::LevelFinished(level.Id));

    // With a price of 100, 70 coins and a limit of 50, the gap is 30 and the video button replaces
    // the plain one. At a gap of 0 or above 50 the plain one stays.
    const std::int64_t gap = std::int64_t{level.UnlockItemNum} - GetData<DataPlayer>()->Coins;
    const bool byVideo = gap > 0 && gap <= LevelHelper::GetAdCoinLimit();
    m_goButton->GetNode().SetActive(!byVideo);
    m_adGoButton->GetNode().SetActive(byVideo);
    // In the video's case the plate says that the coins are short, as it does when the video cannot help.
    m_canGoBg->SetActive(gap <= 0);
    m_noMoneyBg->SetActive(gap > 0);
    // Undoes a fade that SetAlpha may have left from the cell's earlier use.
    GetNode().GetOrAdd<CanvasGroup>()->SetAlpha(1);

    ShowExhibit(level.ValuableItemId, *m_exhibitButton, *m_exhibitIcon, *m_exhibitOwned);

    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    // The guide comes last, so leaving here still gives a complete card.
    if (!guides) return;
    const bool guided = (guides->IsDoingMyGuide(NewbieGuideType::GoToLevel) && level.Id == kSecondLevel) ||
                        (guides->IsDoingMyGuide(NewbieGuideType::GoToLevel3) && level.Id == kThirdLevel);
    const Ref<UISelectChapter> window = UITools::GetWindow<UISelectChapter>();
    // The claim is asked for last, so it is not taken by a cell that is not guided or has no
    // window.
    if (!guided || !window || !window->ClaimLevelGuide()) return;
    const NewbieGuideType type = level.Id == kSecondLevel ? NewbieGuideType::GoToLevel : NewbieGuideType::GoToLevel3;
    const int levelId = level.Id;
    // The step may complete after this cell has been reused for another level, so it enters by id.
    guides->Add2DNewbieGuide(type, {.target = m_guideArea, .clickAction = [levelId] {
                                        if (const Ref<UISelectChapter> list = UITools::GetWindow<UISelectChapter>()) {
                                            list->OnEnterLevel(CfgLevel::Get(levelId));
                                        }
                                    }});
}

void UILevelCell::OnGo() {
    // Does nothing until SetData has supplied both a row and a callback.
    if (m_data.TableData && m_onSelect) m_onSelect(*m_data.TableData);
}

void UILevelCell::OnADGo() {
    // Passes on the same row as the plain button, with no sign of which one was tapped.
    OnGo();
}

Vec3 UILevelCell::GetBtnPosition() const {
    // SetData shows exactly one of the two buttons, so this is the place of the visible one.
    return m_goButton->GetNode().IsActive() ? m_goButton->GetNode().Position() : m_adGoButton->GetNode().Position();
}

void UILevelCell::SetAlpha(float value) {
    GetNode().GetOrAdd<CanvasGroup>()->SetAlpha(value);
}

void UILevelCell::OnClickValueItemInfo() {
    // An id of 0 needs no check here, since OpenExhibitInfo ignores an id without a row.
    if (m_data.TableData) OpenExhibitInfo(m_data.TableData->ValuableItemId);
}

void UILevelCell::OnDestroy() {
    // The image may be unset or already gone when the cell is destroyed.
    if (m_levelImage) {
        m_levelImage->SetSprite(nullptr);
        m_levelImage->GetNode().SetActive(false);
    }
}

}  // namespace tide

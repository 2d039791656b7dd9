/*
 * Fills the window from the exhibit's table row and looks up the level that yields it. An owned
 * exhibit shows its skill; a missing one shows a dark shape, a hint and a button into the level.
 * The newbie guide can press the same way in without paying.
 */
#include "hall/museum/ui_exhibition_stand_detail.h"

#include <fmt/format.h>

#include "data/config/hall_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_icons.h"
#include "data/config/object_tables.h"
#include "data/config/worker_tables.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "framework/util/game_log.h"
#include "hall/museum/data_exhibits.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"

namespace tide {
namespace {

// Tints the icon black at about half opacity, so only its outline can be made out.
constexpr Color kSilhouette{0, 0, 0, 128.0f / 255.0f};

}  // namespace

TIDE_WINDOW(UIExhibitionStandDetail);

void UIExhibitionStandDetail::OnCreate() {
    OnClick("CloseButton", &UIExhibitionStandDetail::OnClickClose);
    // The player's own press pays the entry price; the guide passes true instead.
    OnClick("GoToBtn", Bind(this, [this] { OnClickGoTo(false); }));
}

void UIExhibitionStandDetail::OnRefresh() {
    m_row = UserData<const CfgValuableitemTable*>();
    m_object = &CfgObject::Get(m_row->ObjectId);
    const Ref<Image> icon = Find<Image>("ItemIcon");
    ShowLateSprite(*icon, kObjectIcons, m_object->GoodsRes);
    Find<Text>("ItemName")->SetText(m_object->Name);
    Find<Text>("DescriptionLeftText")->SetText(m_row->ItemDes1);
    Find<Text>("DescriptionRightText")->SetText(m_row->ItemDes2);
    const Ref<Text> tips = Find<Text>("Tips");
    const Ref<Node> goTo = Find("GoToBtn");
    // Cleared because a refresh may bring another exhibit, and a level left from the last one
    // would send the player to the wrong place. The first matching row wins.
    m_level = nullptr;
    for (const CfgLevelTable& level : CfgLevel::Rows())
        if (level.ValuableItemId == m_row->Id) {
            m_level = &level;
            break;
        }
    if (GetData<DataExhibits>()->HaveGetExhibits(m_row->ObjectId)) {
        const CfgSkilleffectTable* skill = CfgSkilleffect::TryFind(m_row->SkillId);
        // An exhibit without a skill row gets an empty text rather than the one shown before.
        tips->SetText(skill ? skill->SkillDes : std::string());
        // Undoes the dark tint that an earlier refresh may have left.
        icon->SetColor(Color{1, 1, 1, 1});
        goTo->SetActive(false);
    } else {
        icon->SetColor(kSilhouette);
        if (m_level)
            tips->SetText(fmt::format("在关卡{}-{}有几率找到", m_level->ChapterId, m_level->LevelSerial));
        else
            GameLog::Error(fmt::format("关卡表里缺少对应展品{}的配置", m_row->Id));
        // The button is shown even when no level was found; the press then logs an error and
        // stops.
        goTo->SetActive(true);
    }
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (guides->IsDoingMyGuide(NewbieGuideType::UnlockExhibitionStand))
        guides->Add2DNewbieGuide(
            NewbieGuideType::UnlockExhibitionStand,
            {.target = Find("UnlockStandGuideArea"), .clickAction = Bind(this, [this] { OnClickGoTo(true); })});
}

void UIExhibitionStandDetail::OnClickClose() {
    Close();
}

// The order matters: the level must exist and be reached before coins are taken, so a refused
// entry costs nothing.
void UIExhibitionStandDetail::OnClickGoTo(bool fromGuide) {
    if (!m_level) {
        GameLog::Error(fmt::format("关卡表里缺少对应展品{}的配置", m_row->Id));
        return;
    }
    const Ref<DataLevel> progress = GetData<DataLevel>();
    // With progress in chapter 3, every level of chapter 2 counts as reached, while one in chapter
    // 3 needs a progress id at least as high as its own.
    const bool reached = m_level->ChapterId < progress->ChapterId ||
                         (m_level->ChapterId == progress->ChapterId && progress->LevelId >= m_level->Id);
    if (!reached) return UITools::ShowTips("UITips_LevelUnlock");
    // The charge is made by the test itself. For the guide the first half is false, so no coins
    // are asked for.
    if (!fromGuide && !GetData<DataPlayer>()->CostCoin(m_level->UnlockItemNum, "进入关卡", ""))
        return UITools::ShowTips("Tips_NoMoney");
    GameLog::Log("关闭banner");
    SDKManager::Instance()->CloseBannerAd();
    LevelHelper::StartLevel(*m_level);
    Close();
}

}  // namespace tide

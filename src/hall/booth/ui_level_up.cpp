/*
 * Shows what a market stall holds and earns at its present level and at the next, and sells that
 * next level for coins. The stall's id arrives as window data; each refresh looks up the stall's
 * level, keeps the matching table row and draws from it. The price and the free guide upgrade are
 * both judged from that kept row, so it must be current before a click uses it. While the upgrade
 * guide runs, the window chains two guide steps: upgrade, then close.
 */
#include "hall/booth/ui_level_up.h"

#include "data/config/hall_tables.h"
#include "data/config/market_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "hall/data_exhibition_hall.h"
#include "platform/format.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"

namespace tide {
namespace {

constexpr Color kShortColor{0.988f, 0.25f, 0.247f, 1};
constexpr std::string_view kStallPictures = "JiShi/tanwei/";

std::string Percent(float ratio) {
    return Format("{0:P1}", ratio);
}

}  // namespace

TIDE_WINDOW(UILevelUp);

void UILevelUp::OnCreate() {
    txtCost = Find<Text>("TxtCost");
    txtBuild = Find<Text>("TxtUpgrade");
    btnSprite = Find<UISprite>("BtnUpgrade");
    upgradeContent = Find("UpgradeContent");
    maxContent = Find("MaxContent");
    levelupEffect = Find("FX_ui_levelup");
    stallImage = Find<Image>("StallImage");
    m_upgradeGuideArea = Find("UpgradeGuideArea");
    m_closeGuideArea = Find("CloseGuideArea");
    levelupEffect->SetActive(false);
    stallId = UserData<int>();
    OnClick("BtnClose", &UILevelUp::ClickClose);
    OnClick("BtnUpgrade", &UILevelUp::ClickUpgrade);
    // The effect hangs on the level-up event, not on the button. The id test keeps another stall's
    // upgrade from playing it here.
    EventGrouper.AddListener<DataExhibitionHall::ExhibitionBoothLevelUpEvent>(
        Bind(this, [this](const DataExhibitionHall::ExhibitionBoothLevelUpEvent& message) {
            if (message.stallId == stallId) ShowLevelUpEffect();
        }));
}

void UILevelUp::OnRefresh() {
    RefreshUpgradeState();
    CheckAddUpgradeGuide();
}

void UILevelUp::RefreshUpgradeState() {
    const int level = GetData<DataExhibitionHall>()->GetStallLevel(stallId);
    cfgStalllevelTable = &CfgStalllevel::Get(level);
    const CfgStalllevelTable& row = *cfgStalllevelTable;
    txtCost->SetText(ToText(row.NeedGoldNum));
    if (const CfgStallInfoTable* info = CfgStallInfo::TryFind(stallId))
        ShowLateSprite(*stallImage, kStallPictures, info->StallPic);

    // A price of -1 marks the top level. The branch has to return, because the code below looks up
    // the row of level + 1.
    if (row.NeedGoldNum == -1) {
        Find<Text>("TxtMaxLevel")->SetText(ToText(level));
        Find<Text>("TxtMaxCapcity")->SetText(ToText(row.GoodsNum));
        Find<Text>("TxtMaxPrice")->SetText(Percent(row.GoldBuff));
        upgradeContent->SetActive(false);
        maxContent->SetActive(true);
        return;
    }
    const CfgStalllevelTable& next = CfgStalllevel::Get(level + 1);
    Find<Text>("TxtCurLevel")->SetText(ToText(level));
    Find<Text>("TxtCurCapcity")->SetText(ToText(row.GoodsNum));
    Find<Text>("TxtCurPrice")->SetText(Percent(row.GoldBuff));
    Find<Text>("TxtNextLevel")->SetText(ToText(next.Id));
    Find<Text>("TxtNextCapcity")->SetText(ToText(next.GoodsNum));
    Find<Text>("TxtNextPrice")->SetText(Percent(next.GoldBuff));
    upgradeContent->SetActive(true);
    maxContent->SetActive(false);

    // Asked after the row is stored, since the answer depends on its Id. When the upgrade is free
    // the balance is not compared, so a player with 0 coins still gets the green button.
    const bool free = IsFirstTimeUpgradeGuide();
    const bool short_ = !free && GetData<DataPlayer>()->Coins < row.NeedGoldNum;
    if (free) txtCost->SetText("免费");
    txtCost->SetColor(short_ ? kShortColor : Color{});
    txtBuild->SetText(short_ ? "现金不足" : "升级");
    btnSprite->SetSpriteName(short_ ? "btn_greyM_Image" : "btn_greenM_Image");
}

// Testing for level 1 makes the free upgrade end by itself: once the kept row has another Id the
// price applies, even while the guide still runs.
bool UILevelUp::IsFirstTimeUpgradeGuide() const {
    return cfgStalllevelTable && cfgStalllevelTable->Id == 1 &&
           NewbieGuideManager::Instance()->IsDoingMyGuide(NewbieGuideType::UpgradeBooth);
}

void UILevelUp::ClickUpgrade() {
    const int price = cfgStalllevelTable->NeedGoldNum;
    // At the top level the price is -1: charging it would pay the player instead.
    if (price < 1) return;
    // A free upgrade short-circuits before CostCoin, so nothing is charged. Otherwise a refused
    // payment returns before the level is touched.
    if (!IsFirstTimeUpgradeGuide() && !GetData<DataPlayer>()->CostCoin(price, "摊位升级", ToText(stallId))) {
        UITools::ShowTips("Tips_NoMoney");
        return;
    }
    GetData<DataExhibitionHall>()->UpgradeStallLevel(stallId);
    RefreshUpgradeState();
}

void UILevelUp::ClickClose() {
    Close();
}

// Switching the node off first lets a second upgrade in a row restart the effect.
void UILevelUp::ShowLevelUpEffect() {
    levelupEffect->SetActive(false);
    levelupEffect->SetActive(true);
}

void UILevelUp::CheckAddUpgradeGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (!guides->IsDoingMyGuide(NewbieGuideType::UpgradeBooth)) return;
    guides->Add2DNewbieGuide(NewbieGuideType::UpgradeBooth,
                             {.target = m_upgradeGuideArea, .clickAction = Bind(this, [this] {
                                                                // The close step is added from within the click on
                                                                // the upgrade step, so the guide points at closing
                                                                // only after the upgrade was tried.
                                                                ClickUpgrade();
                                                                CheckClickCloseGuide();
                                                            })});
}

void UILevelUp::CheckClickCloseGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (!guides->IsDoingMyGuide(NewbieGuideType::UpgradeBooth)) return;
    guides->Add2DNewbieGuide(
        NewbieGuideType::UpgradeBooth,
        {.target = m_closeGuideArea, .clickAction = Bind(this, [this] {
                                         SendMessage(DataExhibitionHall::ExhibitionBoothCheckExhibitGoodsAgainGuide{});
                                         ClickClose();
                                     })});
}

}  // namespace tide

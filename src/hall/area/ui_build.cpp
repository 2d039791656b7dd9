/*
 * Sells the block whose id the window was opened with. OnCreate looks up the widgets and the
 * block's table row, which the other methods then rely on; OnRefresh compares the price with the
 * player's coins and joins a running guide. ClickBuild takes the coins, unlocks the block in the
 * hall's data and closes the window, and it serves both the button and the guide.
 */
#include "hall/area/ui_build.h"

#include "data/config/hall_tables.h"
#include "data/config/market_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/find.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "hall/data_exhibition_hall.h"
#include "platform/format.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"

namespace tide {
namespace {

constexpr Color kShortColor{0.988f, 0.25f, 0.247f, 1};

}  // namespace

TIDE_WINDOW(UIBuild);

void UIBuild::OnCreate() {
    txtCost = Find<Text>("CostTxt");
    txtBuild = Find<Text>("BuildText");
    btnSprite = Find<UISprite>("BuildBtn");
    m_buildBoothGuideArea = Find("BuildBoothGuideArea");
    marketBlockId = UserData<int>();
    cfgMarketblockTable = &CfgMarketblock::Get(marketBlockId);
    for (int i = 0; i < static_cast<int>(cfgMarketblockTable->StallList.size()); ++i) {
        // The pictures are numbered from 1, so StallList[0] goes to "Stall1". Where the picture or
        // the stall's row is missing, the stall is passed over.
        const Ref<Node> picture = GetUIElement(Format("Stall{0}", i + 1));
        const CfgStallInfoTable* info = CfgStallInfo::TryFind(cfgMarketblockTable->StallList[i]);
        if (picture && info) ShowLateSprite(*Require<Image>(*picture), "JiShi/tanwei/", info->StallPic);
    }
    OnClick("CloseBtn", &UIBuild::ClickClose);
    OnClick("BuildBtn", &UIBuild::ClickBuild);
}

void UIBuild::OnRefresh() {
    RefreshBuildState();
    CheckAddUnlockBoothGuide();
}

void UIBuild::RefreshBuildState() {
    const int price = cfgMarketblockTable->NeedGoldNum;
    txtCost->SetText(ToText(price));
    // Having exactly the price is enough: with a price of 500, 500 coins show the green button and
    // 499 the grey one.
    const bool short_ = GetData<DataPlayer>()->Coins < price;
    txtCost->SetColor(short_ ? kShortColor : Color{});
    txtBuild->SetText(short_ ? "现金不足" : "修建");
    // Just the look changes here; whether the player can pay is settled in ClickBuild.
    btnSprite->SetSpriteName(short_ ? "btn_greyM_Image" : "btn_greenM_Image");
}

void UIBuild::CheckAddUnlockBoothGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (!guides->IsDoingMyGuide(NewbieGuideType::UnlockBooth)) return;
    guides->Add2DNewbieGuide(NewbieGuideType::UnlockBooth,
                             {.target = m_buildBoothGuideArea, .clickAction = Bind(this, &UIBuild::ClickBuild)});
}

void UIBuild::ClickClose() {
    Close();
}

void UIBuild::ClickBuild() {
    const Ref<DataExhibitionHall> hall = GetData<DataExhibitionHall>();
    // A skipped guide may have opened the block while this window stood open: it is not sold twice.
    if (hall->IsMarketBlockUnlock(marketBlockId)) return Close();
    // Payment comes first, and the block is unlocked only if it succeeds. On failure the window
    // stays open.
    if (!GetData<DataPlayer>()->CostCoin(cfgMarketblockTable->NeedGoldNum, "地块解锁", ToText(marketBlockId))) {
        UITools::ShowTips("Tips_NoMoney");
        return;
    }
    hall->UnlockNewMarketBlock(marketBlockId);
    Close();
}

}  // namespace tide

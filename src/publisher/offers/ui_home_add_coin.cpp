/*
 * Fills the coin offer's window and pays the coins out in the callback given to PlayVideo, which
 * then tells the home button to hide.
 */
#include "publisher/offers/ui_home_add_coin.h"

#include "data/config/market_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/text/text.h"
#include "hub/home/ui_home.h"
#include "platform/format.h"
#include "publisher/offers/home_ad_event.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

// Without a row for the main city's level the amount is 0.
int CoinAmount() {
    const CfgPlayerlevelTable* level = CfgPlayerlevel::TryFind(GetData<DataPlayer>()->GetMainCityLevel());
    return level ? level->AdCoin : 0;
}

}  // namespace

TIDE_WINDOW(UIHomeAddCoin);

void UIHomeAddCoin::ShowReward(Text& changeValue) {
    changeValue.SetText(Format("观看视频立即获得 {0}现金", CoinAmount()));
}

void UIHomeAddCoin::OnBtnClick() {
    // The position is copied before the video, so the callback needs nothing from this window.
    const Vec3 from = m_changeValue->GetNode().Position();
    PlayVideo(description, [from] {
        GetData<DataPlayer>()->AddCoins(CoinAmount(), description, description);
        // The coins are already added here, so a missing home window costs only the animation.
        if (const Ref<UIHome> home = UITools::GetWindow<UIHome>()) {
            UITools::ShowCoinAnim(from, home->Find("Coin/Image")->Position(),
                                  [] { UITools::CloseWindow<UIHomeAddCoin>(); });
        }
        SendMessage(HomeAdHideEvent{AdType::AddCoin});
    });
}

void UIHomeAddCoin::ShowTimesTips() {
    UITools::ShowTips("adCoinTimesInsufficient");
}

}  // namespace tide

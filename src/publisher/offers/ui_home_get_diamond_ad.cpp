/*
 * Offers diamonds for a video, with an amount that depends on the main city's level and on how
 * many videos were watched today.
 */
#include "publisher/offers/ui_home_get_diamond_ad.h"

#include "data/config/market_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "platform/format.h"
#include "publisher/offers/home_ad_event.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_WINDOW(UIHomeGetDiamondAd);

// While videos are left, today's count picks the multiplier: a base of 10 with a multiplier of 3
// gives 30.
int UIHomeGetDiamondAd::Amount() const {
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    const CfgPlayerlevelTable* level = CfgPlayerlevel::TryFind(player->GetMainCityLevel());
    if (!level) return 0;
    // Once the day's videos are used up there is no multiplier left, and nothing to be had.
    return m_todayTimes < m_limit ? level->Addiamond * player->GetRewardAdDiamondCtrValue(m_todayTimes)
                                  : level->Addiamond;
}

void UIHomeGetDiamondAd::ShowReward(Text& changeValue) {
    changeValue.SetText(Format("观看视频立即获得 {0}钻石", Amount()));
}

void UIHomeGetDiamondAd::OnBtnClick() {
    // Amount and position are fixed before the video, so the animation and the credit use the same
    // number, and the callback needs nothing from this window.
    const int amount = Amount();
    const Vec3 from = m_adBtn->Position();
    PlayVideo(description, [amount, from] {
        UITools::PlayDiamondRewardAnim(amount, from);
        GetData<DataPlayer>()->AddDiamond(amount, description, description);
        SendMessage(HomeAdHideEvent{AdType::AddDiamond});
    });
}

void UIHomeGetDiamondAd::ShowTimesTips() {
    UITools::ShowTips("adDiamondTimesInsufficient");
}

}  // namespace tide

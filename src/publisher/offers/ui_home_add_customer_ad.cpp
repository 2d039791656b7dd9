/*
 * Shows how many customers the video brings and, in the callback given to PlayVideo, queues them
 * at the market and sends the events for the tips and the home button.
 */
#include "publisher/offers/ui_home_add_customer_ad.h"

#include "data/config/market_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "market/customers/market_manager.h"
#include "publisher/offers/home_ad_event.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

// Gives 0 when the main city's level has no row.
int CustomerCount() {
    const CfgPlayerlevelTable* level = CfgPlayerlevel::TryFind(GetData<DataPlayer>()->GetMainCityLevel());
    return level ? level->Adcustomer : 0;
}

}  // namespace

TIDE_WINDOW(UIHomeAddCustomerAd);

void UIHomeAddCustomerAd::ShowReward(Text& changeValue) {
    changeValue.SetText(std::to_string(CustomerCount()));
}

void UIHomeAddCustomerAd::OnBtnClick() {
    PlayVideo(description, [] {
        // The customers are queued before AddCustomerEvent is sent, so its listeners find them
        // already requested.
        MarketManager::Instance()->GenerateQueueNpcByAd(CustomerCount());
        SendMessage(AddCustomerEvent{});
        SendMessage(HomeAdHideEvent{AdType::AddCustomer});
    });
}

void UIHomeAddCustomerAd::ShowTimesTips() {
    UITools::ShowTips("adCustomerTimesInsufficient");
}

}  // namespace tide

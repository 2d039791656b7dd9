/*
 * Makes the game changes that a skipped guide would have led the player to, for three guide types,
 * and then sends the skip message whatever the type.
 */
#include "ui/guide/guide_skip.h"

#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "hall/data_exhibition_hall.h"
#include "ui/ui_tools.h"
#include "workers/hire/data_hire.h"

namespace tide {
namespace {

// What the guides to the first stall work with.
constexpr int kFirstBlock = 1001;
constexpr int kGuideStall = 2;
constexpr int kGuideGoodsGroup = 100801;
constexpr int kGuideGoods = 1008014;
constexpr int kGuideGoodsCount = 2;

}  // namespace

void MakeUpForSkippedGuide(NewbieGuideType type) {
    if (type == NewbieGuideType::Hire) {
        GetData<DataHire>()->DoLotteryGuide();
        UITools::CloseWindow("UIHire");
    } else if (type == NewbieGuideType::ExhibitGoods) {
        // The count requested here and the count put on the stall are the same constant, so both
        // change together.
        GetData<DataFishMarket>()->ReqCostObjectGroup(kGuideGoodsGroup, kGuideGoodsCount, "物品上架");
        GetData<DataExhibitionHall>()->AddStallItem(kGuideStall, kGuideGoods, kGuideGoodsCount);
        UITools::CloseWindow("UIOnshelf");
    } else if (type == NewbieGuideType::UnlockBooth) {
        GetData<DataExhibitionHall>()->UnlockNewMarketBlock(kFirstBlock);
    }
    // Sent last, so the calls above have been made by the time listeners hear of the skip.
    SendMessage(NewbieGuideEvent::Skipped{type});
}

}  // namespace tide

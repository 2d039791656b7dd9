/*
 * Keeps the player's open orders in a fixed set of slots and pays them out when the goods are
 * delivered. Placing an order writes it into a slot, reports it, tells listeners which slot
 * changed and then advances the counters. Delivery takes the goods from the warehouse, grants up
 * to two awards and empties the slot. Slots and counters are saved together, so a change to them
 * has to end in `SetDirty`.
 */
#include "market/orders/data_order.h"

#include <algorithm>

#include "data/config/constant_table.h"
#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "data/player_event.h"
#include "data/rewards/reward_manager.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "framework/time/time_util.h"
#include "hub/home/ui_home.h"
#include "hub/tasks/task_event.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

// The numbers are sent to analytics as they are, so changing them changes the reported stage.
enum class OrderStage { Delivered = 0, Placed = 2 };

void Report(int orderId, OrderStage stage) {
    MarlowSdkUtilsReporterCommon::marlow_game_order(orderId, static_cast<int>(stage));
}

void ClaimAward(int itemId, int count) {
    const auto kind = static_cast<ItemType>(CfgItem::Get(itemId).ItemType);
    RewardManager::Instance()->ClaimReward({kind, itemId, count}, "订单收益");
}

}  // namespace

void OrderTask::Members(SavedMembers& saved) {
    saved("orderGID", orderGID);
    saved("TaskId", TaskId);
}

TIDE_RECORD(DataOrder, 14);

void DataOrder::Members(SavedMembers& saved) {
    saved("orderTasks", orderTasks);
    saved("orderGID", orderGID);
    saved("lastCreateOrderTimeStamp", lastCreateOrderTimeStamp);
    saved("orderLimitNum", orderLimitNum);
}

void DataOrder::OnRead() {
    // An order without a row can be neither shown nor delivered, and would hold its slot for good.
    for (std::optional<OrderTask>& slot : orderTasks) {
        if (slot && !CfgOrder::Find(slot->TaskId)) slot.reset();
    }
}

void DataOrder::OnCreate() {
    InitTimes();
    Events().AddListener<PlayerEvent::NewDay>(this, &DataOrder::InitTimes);
}

// Runs at creation as well as on the new day event, so a day that passed while the game was closed
// also clears the count.
void DataOrder::InitTimes() {
    if (TimeUtil::IsCrossDaysBytimeSeconds(lastCreateOrderTimeStamp)) orderLimitNum = 0;
    SetDirty();
}

int DataOrder::GetSlotsInUse() {
    // The configured number is capped, so a larger value in the table cannot push the slot loop
    // past `kSlotCount`.
    return std::min(Constants().OrderNum, kSlotCount);
}

int DataOrder::GetOrderTaskNum() const {
    return static_cast<int>(std::ranges::count_if(orderTasks, [](const auto& slot) { return slot.has_value(); }));
}

void DataOrder::CreateOrderTask(int orderId) {
    for (int index = 0; index < GetSlotsInUse(); ++index) {
        if (orderTasks[index]) continue;
        Place(index, orderId);
        SendMessage(OrderTaskCreate{.orderIndex = index});
        break;
    }
    lastCreateOrderTimeStamp = TimeUtil::GetNowUnixTimeSeconds();
    CountOrder();
}

void DataOrder::RefreshOrderTask(int index, int orderID) {
    Place(index, orderID);
    SendMessage(OrderTaskRefresh{.orderIndex = index});
    CountOrder();
}

bool DataOrder::FinishOrderTask(int index) {
    const CfgOrderTable* order = orderTasks.at(index) ? CfgOrder::Find(orderTasks[index]->TaskId) : nullptr;
    const Ref<DataFishMarket> warehouse = GetData<DataFishMarket>();
    // Everything is checked before anything changes: an empty slot, an unknown order or too few
    // goods returns false with goods, awards and slot untouched.
    if (!order || warehouse->GetStoreGroupNum(order->ObjectId) < order->ObjectNum) return false;

    warehouse->ReqCostObjectGroup(order->ObjectId, order->ObjectNum, "订单支付");
    ClaimAward(order->Award01, order->AwardNum01);
    ClaimAward(order->Award02, order->AwardNum02);
    Report(order->Id, OrderStage::Delivered);
    // At most one coin animation plays, and the first award wins when both are coins.
    if (order->Award01 == ItemId::COIN) {
        PlayCoinAnim(order->AwardNum01);
    } else if (order->Award02 == ItemId::COIN) {
        PlayCoinAnim(order->AwardNum02);
    }
    // The slot is emptied before the messages go out, so listeners already find it free.
    orderTasks[index].reset();
    SendMessage(OrderTaskFinished{.orderIndex = index});
    SendMessage(TaskEvent::OrderTaskTime{});
    SetDirty();
    return true;
}

void DataOrder::Place(int index, int orderId) {
    // The order takes the current number, and `CountOrder` raises it afterwards. Callers must keep
    // that sequence, or two orders could share a number; `CountOrder` also marks the record for
    // saving.
    orderTasks.at(index) = OrderTask{.orderGID = orderGID, .TaskId = orderId};
    Report(orderId, OrderStage::Placed);
}

void DataOrder::CountOrder() {
    ++orderGID;
    ++orderLimitNum;
    SetDirty();
}

void DataOrder::PlayCoinAnim(int price) const {
    // Without an open home window only the animation is skipped, as the awards are already
    // claimed.
    if (const Ref<UIHome> home = UITools::GetWindow<UIHome>()) home->PlayRewardAnim(price, nullptr, false);
}

}  // namespace tide

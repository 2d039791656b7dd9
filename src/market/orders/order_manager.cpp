/*
 * Fills free order spots on a one-second tick and keeps a list of customers to match. The tick
 * checks the conditions, picks an order id by level and weight, and hands it to the saved orders;
 * a creation message then adds the customer. At start, customers for already saved orders are made
 * before that listener is attached. Delivery only announces that the customer leaves: it stays
 * listed until `RemoveOrderNPC` is called.
 */
#include "market/orders/order_manager.h"

#include <algorithm>

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/market_tables.h"
#include "data/levels/data_level.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "framework/time/time_util.h"
#include "platform/clock.h"
#include "platform/lists.h"
#include "platform/weighted_pick.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

using Orders = std::vector<const CfgOrderTable*>;

/// The day's orders may exceed `OrderMaxNum` by this many.
constexpr int kDailyAllowance = 20;

Orders AllOrders() {
    Orders orders;
    for (const CfgOrderTable& order : CfgOrder::Rows()) orders.push_back(&order);
    return orders;
}

// The window is half-open: with position 10, `OrderLevelMin` 2 and `OrderLevelMax` 3 it covers
// places 8 to 12. Places that give -1 are skipped. The result can be empty, so callers need a
// fallback.
Orders OrdersNearThePlayer() {
    const int position = CfgLevel::Get(GetData<DataLevel>()->LevelId).Num;
    std::vector<int> levelIds;
    for (int i = position - Constants().OrderLevelMin; i < position + Constants().OrderLevelMax; ++i) {
        if (const int levelId = GetData<DataRuntime>()->GetLevelIdByIndex(i); levelId != -1)
            levelIds.push_back(levelId);
    }
    Orders orders = AllOrders();
    std::erase_if(orders, [&](const CfgOrderTable* order) { return !Contains(levelIds, order->LevelId); });
    return orders;
}

// Tries nearby orders with a positive weight first, then the whole table regardless of weight.
// `currentId` comes back only when the table holds no other order.
int DrawOtherOrderId(int currentId) {
    Orders near = OrdersNearThePlayer();
    std::erase_if(near, [&](const CfgOrderTable* order) { return order->Id == currentId || order->Weight <= 0; });
    if (!near.empty()) return PickWeighted(near, &CfgOrderTable::Weight).Id;
    Orders others = AllOrders();
    std::erase_if(others, [&](const CfgOrderTable* order) { return order->Id == currentId; });
    return others.empty() ? currentId : PickAny(others)->Id;
}

}  // namespace

void OrderManager::OnCreate(const std::any&) {
    m_data = GetData<DataOrder>();
    InitOldOrder();
    EventManager::Instance()->AddListener(this, &OrderManager::OnOrderTaskCreate);
}

void OrderManager::InitOldOrder() {
    for (int index = 0; index < DataOrder::kSlotCount; ++index) {
        if (m_data->orderTasks[index]) orderNPCs.push_back(CreateOrderNPC(index));
    }
}

void OrderManager::OnUpdate() {
    interval += Clock::Delta();
    if (interval < 1) return;
    // The excess is dropped, not carried over, so a five-second frame still makes one attempt.
    interval = 0;
    GenerateOrderTask();
}

// The allowance is taken off the day's count first: with `OrderMaxNum` 10, a count of 29 still
// passes and 30 does not.
bool OrderManager::CanGenerateOrderTask() const {
    return UITools::GetUnlocked(UnlockType::Order) &&
           !NewbieGuideManager::Instance()->IsDoingMyGuide(NewbieGuideType::Order) &&
           TimeUtil::GetNowUnixTimeSeconds() - m_data->lastCreateOrderTimeStamp >= Constants().OrderCD &&
           m_data->GetOrderTaskNum() < DataOrder::GetSlotsInUse() &&
           m_data->orderLimitNum - kDailyAllowance < Constants().OrderMaxNum;
}

void OrderManager::GenerateOrderTask() {
    if (!CanGenerateOrderTask()) return;
    // Until the order guide is done, each generated order is the fixed `FirstOrderId`.
    const bool isTaught = NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::Order);
    m_data->CreateOrderTask(isTaught ? DoGenerateOrderTaskId() : Constants().FirstOrderId);
}

int OrderManager::DoGenerateOrderTaskId() const {
    const Orders near = OrdersNearThePlayer();
    return near.empty() ? PickAny(AllOrders())->Id : PickWeighted(near, &CfgOrderTable::Weight).Id;
}

// An empty slot counts as id 0. A second draw, which leaves out the current order, happens only if
// the first one repeats it.
void OrderManager::RefreshOrderTask(int index) {
    const std::optional<OrderTask>& current = m_data->orderTasks.at(index);
    const int currentId = current ? current->TaskId : 0;
    const int drawnId = DoGenerateOrderTaskId();
    m_data->RefreshOrderTask(index, drawnId != currentId ? drawnId : DrawOtherOrderId(currentId));
}

void OrderManager::FinishOrderTask(int index) {
    if (!m_data->FinishOrderTask(index)) return;
    const auto found = std::ranges::find(orderNPCs, index, &OrderNPC::target);
    SendMessage(OrderNPCEvent::OrderNPCLeave{.orderNPC = found == orderNPCs.end() ? nullptr : *found});
}

bool OrderManager::RemoveOrderNPC(std::shared_ptr<OrderNPC> orderNPC) {
    return std::erase(orderNPCs, orderNPC) > 0;
}

void OrderManager::OnOrderTaskCreate(const DataOrder::OrderTaskCreate& message) {
    orderNPCs.push_back(CreateOrderNPC(message.orderIndex));
}

// The message goes out before the caller adds the customer to `orderNPCs`, so listeners should use
// the pointer it carries.
std::shared_ptr<OrderNPC> OrderManager::CreateOrderNPC(int index) {
    auto customer = std::make_shared<OrderNPC>(OrderNPC{.npcId = npcId++, .target = index});
    SendMessage(OrderNPCEvent::OrderNPCCreate{.orderNPC = customer});
    return customer;
}

}  // namespace tide

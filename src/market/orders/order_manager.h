#pragma once

#include <memory>
#include <vector>

#include "framework/module/module_singleton.h"
#include "market/orders/data_order.h"
#include "market/orders/order_npc.h"

namespace tide {

/// Makes an order whenever a slot is free and the cool-down is over, drawn from those near the player's level, and
/// keeps the customers who stand for the orders.
class OrderManager final : public ModuleSingleton<OrderManager> {
public:
    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;

    bool CanGenerateOrderTask() const;
    void GenerateOrderTask();
    int DoGenerateOrderTaskId() const;
    /// Swaps the slot's order for a different one, if the table has one.
    void RefreshOrderTask(int index);
    /// Delivers the order and sends its customer away, if the warehouse has the goods.
    void FinishOrderTask(int index);

    const std::vector<std::shared_ptr<OrderNPC>>& GetOrderNPCs() const { return orderNPCs; }
    /// Once the customer has walked out. False when it was not there.
    bool RemoveOrderNPC(std::shared_ptr<OrderNPC> orderNPC);

private:
    void InitOldOrder();
    void OnOrderTaskCreate(const DataOrder::OrderTaskCreate& message);
    std::shared_ptr<OrderNPC> CreateOrderNPC(int index);

    Ref<DataOrder> m_data;
    /// Seconds since the last tick; the first update ticks at once.
    float interval = 1;
    std::vector<std::shared_ptr<OrderNPC>> orderNPCs;
    int npcId = 0;
};

}  // namespace tide

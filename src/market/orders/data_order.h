#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "data/save/data_base.h"

namespace tide {

/// One customer's order.
struct OrderTask {
    void Members(SavedMembers& saved);

    /// Its running number.
    int orderGID = 0;
    /// Its `CfgOrder` row.
    int TaskId = 0;
};

/// The saved orders, one for each order spot of the hall, and the day's count of them. Windows go through
/// `OrderManager`.
class DataOrder final : public DataBase {
public:
    static constexpr int kSlotCount = 3;

    struct OrderTaskCreate {
        int orderIndex = 0;
    };
    struct OrderTaskRefresh {
        int orderIndex = 0;
    };
    struct OrderTaskFinished {
        int orderIndex = 0;
    };

    std::string_view GetStorageKey() const override { return "STORAGE_DATA_Order"; }
    void OnCreate() override;

    /// The configured number of slots, but no more than there are.
    static int GetSlotsInUse();
    int GetOrderTaskNum() const;

    /// Places the order in the first empty slot.
    void CreateOrderTask(int orderId);
    /// Swaps the slot's order for another.
    void RefreshOrderTask(int index, int orderID);
    /// Hands over the goods and pays. False, changing nothing, when the warehouse has too few.
    bool FinishOrderTask(int index);
    void InitTimes();

    std::array<std::optional<OrderTask>, kSlotCount> orderTasks;
    /// The next order's number.
    int orderGID = 0;
    int lastCreateOrderTimeStamp = 0;
    /// Orders made and swapped today.
    int orderLimitNum = 0;

private:
    void Members(SavedMembers& saved) override;
    void OnRead() override;
    void Place(int index, int orderId);
    void CountOrder();
    void PlayCoinAnim(int price) const;
};

}  // namespace tide

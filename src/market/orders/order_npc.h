#pragma once

#include <memory>

namespace tide {

/// The customer of one order. Customers are not saved: each start makes new ones for the saved orders.
struct OrderNPC {
    int npcId = 0;
    /// The order's slot.
    int target = 0;
};

namespace OrderNPCEvent {

struct OrderNPCCreate {
    std::shared_ptr<OrderNPC> orderNPC;
};

/// The order was delivered.
struct OrderNPCLeave {
    /// Null when no customer stood for it.
    std::shared_ptr<OrderNPC> orderNPC;
};

/// The order in that slot was swapped.
struct OrderRefresh {
    int Index = 0;
};

}  // namespace OrderNPCEvent
}  // namespace tide

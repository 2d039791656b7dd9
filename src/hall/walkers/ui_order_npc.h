#pragma once

#include <memory>

#include "hall/walkers/ui_npc_base.h"

namespace tide {

struct OrderNPC;

/// The figure of an order customer. For now it stands at the start of its order slot's path and is taken away as soon
/// as it is told to leave; its walk to the order spot comes with the orders.
class UIOrderNPC final : public UINPCBase {
public:
    void SetUpNPC(Ref<Spline> spline, std::shared_ptr<OrderNPC> orderNPC, float initialPosition);
    void StartLeave() { isReachToEnd = true; }
    const std::shared_ptr<OrderNPC>& Model() const { return m_orderNPC; }

private:
    std::shared_ptr<OrderNPC> m_orderNPC;
};

}  // namespace tide

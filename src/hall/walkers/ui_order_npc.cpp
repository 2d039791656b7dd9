#include "hall/walkers/ui_order_npc.h"

#include "market/orders/order_npc.h"

namespace tide {

TIDE_COMPONENT(UIOrderNPC);

void UIOrderNPC::SetUpNPC(Ref<Spline> spline, std::shared_ptr<OrderNPC> orderNPC, float initialPosition) {
    UINPCBase::SetUpNPC(spline, initialPosition);
    m_orderNPC = std::move(orderNPC);
}

}  // namespace tide

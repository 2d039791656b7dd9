#pragma once

#include <memory>

#include "data/warehouse/data_fish_market.h"
#include "hall/walkers/ui_npc_base.h"
#include "market/orders/order_npc.h"

namespace tide {

class Button;
class Image;
class UISprite;
struct CfgOrderTable;
struct OrderNPC;

/// The figure of an order customer. It walks its slot's path to the order spot and stands there with a bubble that
/// shows the wanted goods, on a background that says whether the warehouse holds enough; tapping the bubble opens the
/// order. Once the order is delivered it walks the path back and is gone.
class UIOrderNPC final : public UINPCBase {
public:
    void SetUpNPC(Ref<Spline> spline, std::shared_ptr<OrderNPC> orderNPC, float initialPosition);
    void StartLeave();
    const std::shared_ptr<OrderNPC>& Model() const { return m_orderNPC; }

    bool IsReachToTarget = false;
    bool IsLeaving = false;

    void UpdateNPCBubble();
    void UpdateNPCBubbleBG();
    void OnBubbleClick();

private:
    void OnAwake() override;
    void OnDestroy() override;

    void OrderRefresh(const OrderNPCEvent::OrderRefresh& message);
    void OnStoredItemChanged(const DataFishMarket::StoredItemChanged& message);
    void SetNPCBubbleIcon(std::string_view icon);
    void SetNPCBubbleBG(bool bEnough);
    void CheckStartOrderGuide();
    Routine StartOrderGuide();
    Routine task_NpcAction() override;
    /// The order of its slot's row, or null.
    const CfgOrderTable* Order() const;

    std::shared_ptr<OrderNPC> m_orderNPC;
    Ref<Node> goBubble;
    Ref<UISprite> imgBGBubble;
    Ref<Image> spriteBubble;
    Ref<Button> buttonBubble;
    Ref<Node> m_orderGuideArea;
    bool m_isFirstStep = true;
};

}  // namespace tide

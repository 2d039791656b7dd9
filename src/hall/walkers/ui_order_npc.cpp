/*
 * Walks an order customer to the end of its path, holds it there beside its bubble, and walks it
 * back once StartLeave is called. IsReachToTarget and IsLeaving steer the walk routine: the figure
 * steps until the first is set and again after the second. Events refresh the bubble, each update
 * looking the order up afresh through Order. While the order guide is not done, a second routine
 * skips the walk by setting m_normalizedT to 1.
 */
#include "hall/walkers/ui_order_npc.h"

#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/paths/spline.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/events/event_manager.h"
#include "hall/set_page_position_and_scale.h"
#include "market/orders/data_order.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"

namespace tide {
namespace {

constexpr std::string_view kHomeScene = "Main";
constexpr float kGuideDelay = 0.1f;
const Vec2 kOrderSpot{343, 490};

}  // namespace

TIDE_COMPONENT(UIOrderNPC);

void UIOrderNPC::OnAwake() {
    goBubble = GetNode().FindDescendant("OrderBubble");
    imgBGBubble = GetNode().FindDescendant("OrderBubbleBG")->Get<UISprite>();
    spriteBubble = GetNode().FindDescendant("OrderBubbleIcon")->Get<Image>();
    buttonBubble = GetNode().FindDescendant("OrderBubbleBG")->Get<Button>();
    m_orderGuideArea = GetNode().FindDescendant("OrderGuideArea");
    EventManager::Instance()->AddListener(this, &UIOrderNPC::OrderRefresh);
    EventManager::Instance()->AddListener(this, &UIOrderNPC::OnStoredItemChanged);
}

void UIOrderNPC::OnDestroy() {
    if (spriteBubble) spriteBubble->SetSprite(nullptr);
    if (const Ref<EventManager> events = EventManager::Instance()) {
        events->RemoveListener(this, &UIOrderNPC::OrderRefresh);
        events->RemoveListener(this, &UIOrderNPC::OnStoredItemChanged);
    }
}

void UIOrderNPC::SetUpNPC(Ref<Spline> spline, std::shared_ptr<OrderNPC> orderNPC, float initialPosition) {
    UINPCBase::SetUpNPC(spline, initialPosition);
    IsReachToTarget = false;
    IsLeaving = false;
    m_isFirstStep = true;
    goBubble->SetActive(false);
    m_orderNPC = std::move(orderNPC);
    // A second setup of the same figure would otherwise stack another handler and open the window
    // twice for one tap.
    buttonBubble->clicked.Clear();
    buttonBubble->clicked.Add(Bind(this, &UIOrderNPC::OnBubbleClick));
    CheckStartOrderGuide();
}

// Null when there is no model, the slot's row is empty or its TaskId is not in the table; the
// bubble updates then leave the bubble as it is.
const CfgOrderTable* UIOrderNPC::Order() const {
    if (!m_orderNPC) return nullptr;
    const std::optional<OrderTask>& task = GetData<DataOrder>()->orderTasks.at(m_orderNPC->target);
    return task ? CfgOrder::TryFind(task->TaskId) : nullptr;
}

void UIOrderNPC::OrderRefresh(const OrderNPCEvent::OrderRefresh& message) {
    if (m_orderNPC && message.Index == m_orderNPC->target) UpdateNPCBubble();
}

void UIOrderNPC::OnStoredItemChanged(const DataFishMarket::StoredItemChanged&) {
    if (m_orderNPC) UpdateNPCBubbleBG();
}

void UIOrderNPC::UpdateNPCBubble() {
    const CfgOrderTable* order = Order();
    if (IsLeaving || !order) return;
    const int objectId = GetData<DataRuntime>()->GetFirstObjectId(order->ObjectId);
    if (const CfgObjectTable* object = CfgObject::TryFind(objectId)) SetNPCBubbleIcon(object->Icon);
    UpdateNPCBubbleBG();
}

void UIOrderNPC::UpdateNPCBubbleBG() {
    const CfgOrderTable* order = Order();
    if (IsLeaving || !order) return;
    // Meeting the amount exactly is enough: for an order of 5, a stock of 5 shows the enough image
    // and 4 the lack image.
    SetNPCBubbleBG(GetData<DataFishMarket>()->GetStoreGroupNum(order->ObjectId) >= order->ObjectNum);
}

void UIOrderNPC::SetNPCBubbleIcon(std::string_view icon) {
    // The image holds only its latest load, and lets the earlier one go.
    ShowLateSprite(*spriteBubble, "UITexture/IconSeafood/", icon);
}

void UIOrderNPC::SetNPCBubbleBG(bool bEnough) {
    imgBGBubble->SetSpriteName(bEnough ? "icon_enough_Image" : "icon_lack_Image");
}

void UIOrderNPC::OnBubbleClick() {
    if (m_orderNPC) UITools::OpenWindow("UIOrder", m_orderNPC->target);
}

// Has no effect before arrival. The walk routine negates speed on arrival, so setting IsLeaving is
// enough to send the figure back.
void UIOrderNPC::StartLeave() {
    if (!IsReachToTarget) return;
    IsLeaving = true;
    goBubble->SetActive(false);
}

void UIOrderNPC::CheckStartOrderGuide() {
    if (NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::Order)) return;
    StartRoutine(StartOrderGuide());
}

Routine UIOrderNPC::StartOrderGuide() {
    while (Scene::Main().Name() != kHomeScene) co_await NextFrame();
    // The walk routine takes 1 as arrival and shows the bubble; the short wait below gives it time
    // to do so before the guide starts.
    m_normalizedT = 1;
    if (NpcCurve) GetNode().SetPosition(NpcCurve->PointAt(1));
    SendMessage(SetPagePositionAndScale{.position = kOrderSpot, .scale = Vec3(1)});
    co_await Seconds(kGuideDelay);
    NewbieGuideManager::Instance()->Start2DNewbieGuide(
        NewbieGuideType::Order, {.target = m_orderGuideArea, .clickAction = Bind(this, &UIOrderNPC::OnBubbleClick)});
}

Routine UIOrderNPC::task_NpcAction() {
    if (!NpcCurve) co_return;
    while (true) {
        if (m_isFirstStep) {
            m_isFirstStep = false;
            // A figure that starts part way along, say at 0.5, is placed by its first step
            // instead.
            if (m_normalizedT <= 0) PlaceAtStart();
        }
        // Read before arrival is recorded, so it is still true on the arrival frame and speed
        // flips there, from 0.4 to -0.4. Later frames spent waiting at 1 find it false and keep
        // that sign for the way back.
        const bool moving = !IsReachToTarget || IsLeaving;
        if (moving) StepAlongSpline();
        if (m_normalizedT >= 1 && !IsReachToTarget) {
            IsReachToTarget = true;
            UpdateNPCBubble();
            if (!IsLeaving) goBubble->SetActive(true);
        }
        if (m_normalizedT >= 1 || m_normalizedT <= 0) {
            // The sign check keeps a figure just setting out from 0 from counting as finished.
            if (m_normalizedT <= 0 && speed < 0) isReachToEnd = true;
            if (moving) speed = -speed;
            m_normalizedT = std::clamp(m_normalizedT, 0.0f, 1.0f);
        }
        // With its path gone it stands where it was.
        const Vec3 tangent = NpcCurve ? NpcCurve->TangentAt(m_normalizedT) : Vec3(0);
        if (moving) {
            PlayMove(speed < 0 ? -tangent : tangent);
        } else {
            PlayIdle(tangent);
        }
        co_await NextFrame();
    }
}

}  // namespace tide

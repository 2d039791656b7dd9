/*
 * Shows one order slot and turns the player's choice into a delivery, a trip to the order's level
 * or a swap paid for with a video. Each refresh reads the slot number from the window's user data,
 * looks up the order's row and keeps it for the buttons. When the level is still ahead of the
 * player, a second window takes over and leads to the current level instead. Deliveries and swaps
 * go through `OrderManager`, not straight to the saved data.
 */
#include "market/orders/ui_order.h"

#include <any>
#include <vector>

#include "data/config/level_tables.h"
#include "data/config/market_tables.h"
#include "data/config/reward.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "market/orders/data_order.h"
#include "market/orders/order_manager.h"
#include "market/orders/order_npc.h"
#include "platform/format.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/ui_item_icon.h"
#include "ui/widgets/video_button.h"

namespace tide {
namespace {

// Colours of the cost text: `kShort` while the player has fewer coins than the cost, `kEnough`
// from the exact amount upwards.
constexpr Color kShort{0.988f, 0.25f, 0.247f, 1};
constexpr Color kEnough{0.976f, 0.847f, 0.196f, 1};

void OpenChapters(int levelId) {
    UITools::OpenWindow("UISelectChapter", std::vector<std::any>{levelId, true});
}

// Chapter 2 with serial 5 reads "2-5"; an unknown level gives an empty text.
std::string LevelName(int levelId) {
    const CfgLevelTable* level = CfgLevel::TryFind(levelId);
    return level ? Format("{0}-{1}", level->ChapterId, level->LevelSerial) : std::string();
}

}  // namespace

TIDE_WINDOW(UIOrder);
TIDE_WINDOW(UIOrderlock);

void UIOrder::OnCreate() {
    m_needItem = Find<UIItemIcon>("NeedItem");
    m_award1 = Find<UIItemIcon>("Award1");
    m_award2 = Find<UIItemIcon>("Award2");
    m_txtCost = Find<Text>("TxtCost");
    m_txtTitle = Find<Text>("TxtTitle");
    m_txtDetail = Find<Text>("TxtDetail");
    m_btnGo = Find("BtnGo");
    m_btnFinish = Find("BtnFinish");
    OnClick("BtnClose", &UIOrder::ClickClose);
    OnClick("BtnGo", &UIOrder::OnBtnGoClick);
    OnClick("BtnAD", &UIOrder::OnBtnAdClick);
    OnClick("BtnFinish", &UIOrder::OnBtnFinished);
}

void UIOrder::OnRefresh() {
    index = UserData<int>();
    UpdateOrderInfo();
}

// An empty slot or an order id without a row closes the window, so the code below can rely on
// `m_order`.
void UIOrder::UpdateOrderInfo() {
    const std::optional<OrderTask>& task = GetData<DataOrder>()->orderTasks.at(index);
    m_order = task ? CfgOrder::TryFind(task->TaskId) : nullptr;
    if (!m_order) return Close();
    m_needItem->SetData(GetData<DataRuntime>()->GetFirstObjectId(m_order->ObjectId), m_order->ObjectNum,
                        ItemType::Object, true);
    m_award1->SetData(m_order->Award01, m_order->AwardNum01, ItemType::Res);
    m_award2->SetData(m_order->Award02, m_order->AwardNum02, ItemType::Res);
    m_txtTitle->SetText(m_order->TaskTitle);
    m_txtDetail->SetText(m_order->Description);
    // Exactly one of the two buttons shows: with 10 wanted, a stock of 10 offers delivery and 9
    // offers "BtnGo".
    const bool enough = GetData<DataFishMarket>()->GetStoreGroupNum(m_order->ObjectId) >= m_order->ObjectNum;
    m_btnGo->SetActive(!enough);
    m_btnFinish->SetActive(enough);
    const CfgLevelTable* level = CfgLevel::TryFind(m_order->LevelId);
    // The cost is what the order's level takes to unlock, not a price of the order; a missing
    // level counts as 0.
    const int cost = level ? level->UnlockItemNum : 0;
    m_txtCost->SetText(ToText(cost));
    m_txtCost->SetColor(GetData<DataPlayer>()->Coins < cost ? kShort : kEnough);
}

void UIOrder::ClickClose() {
    Close();
}

void UIOrder::OnBtnGoClick() {
    if (!m_order) return Close();
    const Ref<DataLevel> progress = GetData<DataLevel>();
    const CfgLevelTable& level = CfgLevel::Get(m_order->LevelId);
    // Both tests must hold, so a level of an earlier chapter opens whatever its id. With progress
    // at chapter 2, level 205, level 207 of chapter 2 is locked.
    if (level.ChapterId >= progress->ChapterId && level.Id > progress->LevelId) {
        // `UIOrderlock` reads these by position: the current level first, the needed one second.
        UITools::OpenWindow("UIOrderlock", std::vector<int>{progress->LevelId, level.Id});
        return Close();
    }
    OpenChapters(level.Id);
    SDKManager::Instance()->CloseBannerAd();
    Close();
}

void UIOrder::OnBtnFinished() {
    OrderManager::Instance()->FinishOrderTask(index);
    Close();
}

void UIOrder::OnBtnAdClick() {
    // The swap must happen even if this window has closed by the time the video ends.
    const int slot = index;
    PlayVideoFor("激励视频|订单系统|更换订单", [slot] {
        // The swap comes before the message, so whoever handles `OrderRefresh` finds the new order
        // in the slot.
        OrderManager::Instance()->RefreshOrderTask(slot);
        UITools::CloseWindow("UIOrder");
        SendMessage(OrderNPCEvent::OrderRefresh{.Index = slot});
    });
}

void UIOrderlock::OnCreate() {
    OnClick("BtnClose", &UIOrderlock::Close);
    OnClick("BtnGo", &UIOrderlock::OnBtnGo);
}

void UIOrderlock::OnRefresh() {
    const std::vector<int>& levels = UserData<std::vector<int>>();
    m_currentLevel = levels.at(0);
    Find<Text>("TxtCurrentLevel")->SetText(LevelName(levels.at(0)));
    Find<Text>("TxtNeedLevel")->SetText(LevelName(levels.at(1)));
}

void UIOrderlock::OnBtnGo() {
    OpenChapters(m_currentLevel);
    UITools::CloseWindow("UIOrder");
    Close();
}

}  // namespace tide

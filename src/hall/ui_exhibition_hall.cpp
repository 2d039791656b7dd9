/*
 * Builds the hall window and passes events on to its page. Creation clones the page from a
 * template, adds the figures that already exist and then subscribes, so that later ones arrive as
 * messages. Selection lives in a slot outside the window and is reached through static accessors.
 * Guide checks are requested by flags and carried out in the update, once there is a page to
 * check.
 */
#include "hall/ui_exhibition_hall.h"

#include <fmt/format.h>

#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_ray_caster.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/util/game_log.h"
#include "hall/area/ui_booth_block.h"
#include "hall/area/ui_exhibition_area.h"
#include "hall/booth/ui_exhibition_booth.h"
#include "hall/data_exhibition_hall.h"
#include "hall/income/ui_exhibition_piggy_bank.h"
#include "hall/museum/exhibition_manager.h"
#include "hall/page/ui_hall_page.h"
#include "hall/set_page_position_and_scale.h"
#include "market/customers/market_manager.h"
#include "market/orders/order_manager.h"
#include "platform/format.h"
#include "platform/slot.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "ui/unlocks/function_unlock_manager.h"
#include "ui/widgets/count_up.h"
#include "workers/data_worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

constexpr int kUnlockBoothLevel = 1003;
constexpr float kCoinCountSeconds = 0.6f;
constexpr float kBubbleSmall = 0.3f;
constexpr float kBubbleSeconds = 0.2f;
// With growing and shrinking, a bubble is up for 0.2 + 1.6 + 0.2 = 2 seconds.
constexpr float kBubbleHoldSeconds = 1.6f;
constexpr float kBlockFocusRaise = 0.1f;

// The block and the stall are selected independently; setting one leaves the other as it was.
struct Selection {
    Ref<UIBoothBlock> block;
    Ref<UIExhibitionBooth> booth;
};
Slot<Selection> g_selection;

}  // namespace

TIDE_WINDOW(UIExhibitionHall, .WindowLayer = EWindowLayer::HUD, .FullScreen = true);

Ref<UIBoothBlock> UIExhibitionHall::SelectedBlock() {
    return g_selection->block;
}

// This only stores the reference. Marking the block as selected is a separate `SetSelect` call, as
// in `FocusBlock`.
void UIExhibitionHall::SetSelectedBlock(Ref<UIBoothBlock> block) {
    g_selection->block = block;
}

Ref<UIExhibitionBooth> UIExhibitionHall::SelectedBooth() {
    return g_selection->booth;
}

// As with the block, the stall's own selected look is not touched here.
void UIExhibitionHall::SetSelectedBooth(Ref<UIExhibitionBooth> booth) {
    g_selection->booth = booth;
}

// Gives null while the window isn't open or has no node, so callers must check.
Ref<Canvas> UIExhibitionHall::GetRootCanvas() {
    const Ref<UIExhibitionHall> hall = UITools::GetWindow<UIExhibitionHall>();
    return hall && hall->Go() ? hall->Go()->Get<Canvas>() : nullptr;
}

void UIExhibitionHall::OnCreate() {
    dataExhibitionHall = GetData<DataExhibitionHall>();
    hallPageTemplte = Find("HallPageTemplate");
    hallPageParents = Find("SvContent");
    tranCoin = Find("ImageCoin");
    txtCoin = Find<Text>("TextCoin");
    btnLeft = Find("BtnLeft");
    btnRight = Find("BtnRight");
    piggyBank = Find<UIExhibitionPiggyBank>("PiggyBank");
    OnClick("BtnLeft", &UIExhibitionHall::OnBtnLeft);
    OnClick("BtnRight", &UIExhibitionHall::OnBtnRight);

    // Pages come before the subscriptions, because most handlers use `Page()` without a check and
    // it is null while `pages` is empty.
    CreatePages();
    Subscribe();
    piggyBank->Init(dataExhibitionHall);
    RefreshCoin();

    goCoinBuff = Find("CoinBuff");
    buffBubble = Find("BuffBubble");
    goCoinBuff->SetActive(false);
    buffBubble->SetActive(false);
    OnClick("BuffDescIMG", &UIExhibitionHall::OnDisplayBuffBubble);
    OnClick("BuffTime", &UIExhibitionHall::OnDisplayBuffBubble);
    canvsGroup = Find<CanvasGroup>("CanvasGroup");
}

void UIExhibitionHall::CreatePages() {
    pages.clear();
    // The page must exist before `SwitchPage`, which refuses an index outside the list, and before
    // the three `Init` calls, which add their figures through `Page()`.
    CreatePage(kHallId);
    SwitchPage(0);
    InitOldNPCs();
    InitOldOrderNPC();
    InitWorkerNPC();
}

// The view joins `pages` after its content is set, so `Page()` doesn't return it while
// `SetContent` runs.
void UIExhibitionHall::CreatePage(int pageID) {
    const Ref<Node> page = hallPageTemplte->Clone(hallPageParents);
    page->SetActive(true);
    const Ref<UIHallPage> view = Require<UIHallPage>(*page);
    view->SetContent(pageID);
    pages.push_back(view);
}

void UIExhibitionHall::InitOldNPCs() {
    // The spawner and the museum may have made customers and tourists before this window existed; without a walker
    // they would hold their places in the hall for the whole run.
    if (const Ref<MarketManager> market = MarketManager::Instance()) {
        // The loop walks a copy, so that a change to the market's list while a walker is being
        // added can't invalidate the iteration.
        for (const auto& customer : std::vector(market->GetMarketNpcList())) Page()->AddMarketNPC(customer);
    }
    if (const Ref<ExhibitionManager> museum = ExhibitionManager::Instance()) {
        for (const auto& tourist : std::vector(museum->GetTouristNpcList())) Page()->AddTouristNPC(tourist);
    }
}

void UIExhibitionHall::InitOldOrderNPC() {
    if (const Ref<OrderManager> orders = OrderManager::Instance()) {
        // Copied for the same reason as the customers.
        for (const auto& order : std::vector(orders->GetOrderNPCs())) Page()->AddOrderNPC(order);
    }
}

void UIExhibitionHall::InitWorkerNPC() {
    const Ref<WorkerManager> workers = WorkerManager::Instance();
    if (!workers) return;
    // Block ids are gathered first, so the manager's map is not being walked while figures are
    // added. Blocks without a worker are left out.
    std::vector<int> posted;
    for (const auto& [block, worker] : workers->GetBlockWorkers())
        if (worker) posted.push_back(block);
    for (const int block : posted) Page()->AddWorkerNPC(block);
}

void UIExhibitionHall::Subscribe() {
    // Looks the page up when a message arrives instead of holding on to the one that existed at
    // subscription.
    const auto page = [this] { return Page(); };
    EventGrouper.AddListener<DataExhibitionHall::ExhibitionUnlockEvent>(
        Bind(this, [this](const DataExhibitionHall::ExhibitionUnlockEvent&) {
            for (const Ref<UIHallPage>& each : pages) each->RefreshArea();
        }));
    EventGrouper.AddListener<DataExhibitionHall::CreateNPCEvent>(Bind(
        this, [page](const DataExhibitionHall::CreateNPCEvent& message) { page()->AddMarketNPC(message.marketNPC); }));
    EventGrouper.AddListener<PlayerEvent::CoinChange>(this, &UIExhibitionHall::RefreshCoin);
    // The message carries the node the coins fly from as well as the amount.
    EventGrouper.AddListener<DataExhibitionHall::ExhibitionRewardCoin>(
        Bind(this, [this](const DataExhibitionHall::ExhibitionRewardCoin& message) {
            FlyCoins(message.tran, message.RewardNum);
        }));
    EventGrouper.AddListener<OrderNPCEvent::OrderNPCCreate>(
        Bind(this, [page](const OrderNPCEvent::OrderNPCCreate& message) { page()->AddOrderNPC(message.orderNPC); }));
    EventGrouper.AddListener<TouristNPCCreat>(
        Bind(this, [page](const TouristNPCCreat& message) { page()->AddTouristNPC(message.touristNpc); }));
    EventGrouper.AddListener<OrderNPCEvent::OrderNPCLeave>(
        Bind(this, [page](const OrderNPCEvent::OrderNPCLeave& message) { page()->OrderNPCLeave(message.orderNPC); }));
    // One message serves both directions: `bSend` posts the block's worker, and its absence takes
    // the figure away.
    EventGrouper.AddListener<DataWorker::WorkerSendStatusEvent>(
        Bind(this, [page](const DataWorker::WorkerSendStatusEvent& message) {
            if (message.bSend) {
                page()->AddWorkerNPC(message.blockID);
            } else {
                page()->RemoveWorkerNPC(message.blockID);
            }
        }));
    EventGrouper.AddListener<SetPagePositionAndScale>(Bind(this, [page](const SetPagePositionAndScale& message) {
        page()->SetContentGuidePosAndScale(message.position, message.scale);
    }));
    EventGrouper.AddListener<DataExhibitionHall::BoothCoinCollectEvent>(
        Bind(this, [page](const DataExhibitionHall::BoothCoinCollectEvent& message) {
            page()->RemoveBoothCoin(message.boothID);
        }));
    EventGrouper.AddListener<DataExhibitionHall::ExhibitionStandCollectEvent>(
        Bind(this, [page](const DataExhibitionHall::ExhibitionStandCollectEvent& message) {
            page()->RemoveExhibitionStandCoin(message.exhibitionID);
        }));
    EventGrouper.AddListener<NewbieGuideEvent::Skipped>(Bind(this, [](const NewbieGuideEvent::Skipped& message) {
        // The stocking guide's skip stocks the stall itself; the stall it had selected lets go.
        if (message.Type != NewbieGuideType::ExhibitGoods) return;
        // The stall is told to drop its selected look before the reference to it is cleared.
        if (const Ref<UIExhibitionBooth> booth = SelectedBooth()) booth->SetSelect(false);
        SetSelectedBooth(nullptr);
    }));
}

// An index outside the list is logged and changes nothing. With a single page, index 0 hides both
// arrows, since neither 0 > 0 nor 0 < 0 holds.
void UIExhibitionHall::SwitchPage(int pageIndex) {
    const int count = static_cast<int>(pages.size());
    if (pageIndex < 0 || pageIndex > count - 1) {
        GameLog::Error(fmt::format("尝试切换错误的界面Index::{}", pageIndex));
        return;
    }
    currentPageIndex = pageIndex;
    btnLeft->SetActive(currentPageIndex > 0);
    btnRight->SetActive(currentPageIndex < count - 1);
}

void UIExhibitionHall::RefreshCoin() {
    txtCoin->SetText(ToText(GetData<DataPlayer>()->Coins));
}

// Plays the coin flight for a reward and counts the balance up. The current balance is taken to
// include the reward already: with 500 coins and a reward of 30, the text runs from 470 to 500.
void UIExhibitionHall::FlyCoins(Ref<Node> from, int rewardNum) {
    if (!from) return;
    const std::int64_t newValue = GetData<DataPlayer>()->Coins;
    const std::int64_t oldValue = newValue - rewardNum;
    // Shared between copies of the callback, so that repeated arrivals see one counter.
    auto arrived = std::make_shared<int>(0);
    UITools::ShowCoinAnim(from->Position(), tranCoin->Position(), std::int64_t{0},
                          Bind(this, &UIExhibitionHall::RefreshCoin), Bind(this, [this, arrived, oldValue, newValue] {
                              if (const Ref<Animator> shake = tranCoin->Get<Animator>()) shake->Play("Coin_shake");
                              // Each arrival shakes the coin, but the first alone starts the
                              // count; restarting it would throw the text back to the old value.
                              if ((*arrived)++ == 0) CountUp(txtCoin, oldValue, newValue, kCoinCountSeconds);
                          }));
}

// Does nothing without an active buff. A tap while the bubble is up hides it at once; otherwise it
// grows, holds, shrinks and hides itself.
void UIExhibitionHall::OnDisplayBuffBubble() {
    if (!goCoinBuff->IsActive()) return;
    if (buffBubble->IsActive()) return buffBubble->SetActive(false);
    buffBubble->SetActive(true);
    // A bubble tapped away early leaves its sequence running, and that sequence's last step would
    // hide the bubble being opened now.
    Tweens::Kill(buffBubble);
    buffBubble->SetLocalScale(kBubbleSmall);
    Sequence(buffBubble)
        .Append(Tweens::Scale(buffBubble, 1, kBubbleSeconds).Eased(Ease::OutSine))
        .Wait(kBubbleHoldSeconds)
        .Append(Tweens::Scale(buffBubble, kBubbleSmall, kBubbleSeconds).Eased(Ease::OutSine))
        .Call(Bind(this, [this] { buffBubble->SetActive(false); }));
}

// Carries out the requested guide checks. Each flag waits until there is a page and is then
// cleared whether or not a guide started, so a new check needs a new request.
void UIExhibitionHall::OnUpdate() {
    if (startCheckUnlockBoothGuide && !pages.empty()) {
        if (!NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::UnlockBooth) &&
            GetData<DataLevel>()->LevelId >= kUnlockBoothLevel) {
            // The search ends at the first area that starts the guide, so that one request doesn't
            // start it in two places.
            for (const Ref<UIHallPage>& page : pages) {
                bool started = false;
                for (const Ref<UIExhibitionArea>& area : page->AreaList()) {
                    // The result is assigned inside the condition because the outer loop needs it
                    // too, to stop going through the pages.
                    if ((started = area->CheckUnlockBoothGuide())) break;
                }
                if (started) break;
            }
        }
        startCheckUnlockBoothGuide = false;
    }
    // The upgrade's guide waits for the features that open with the same level to be announced.
    const auto announcing = [] {
        return FunctionUnlockManager::Exists() && FunctionUnlockManager::Instance()->IsAnnouncing();
    };
    // While an announcement is running the flag stays set, and the check is tried again in the
    // next update.
    if (startCheckUpgradeBoothGuide && !pages.empty() && !announcing()) {
        const auto& areas = Page()->AreaList();
        if (!areas.empty()) {
            // Only the first area is asked, and either its block or that block's stall may be
            // missing; the request is used up even then.
            if (const Ref<UIBoothBlock> block = areas.front()->guideBlock()) {
                if (const Ref<UIExhibitionBooth> booth = block->guideBooth()) booth->CheckStartUpgradeBoothGuide();
            }
        }
        startCheckUpgradeBoothGuide = false;
    }
}

// A call before the window is prepared and created is ignored and leaves `m_inBackground`
// unchanged, as `canvsGroup` is found in `OnCreate`. States are set from `bRun` rather than
// toggled, so calls needn't alternate.
void UIExhibitionHall::RunBackGround(bool bRun) {
    if (!IsPrepare() || !IsCreate()) return;
    m_inBackground = bRun;
    canvsGroup->SetAlpha(bRun ? 0 : 1);
    canvsGroup->SetTakesHits(!bRun);
    if (const Ref<UIHallPage> page = Page()) page->EnablePinchZoom(!bRun);
    // Ray casters deeper in the tree are switched too, along with the group's own hit setting.
    for (const Ref<CanvasRayCaster>& caster : Go()->GetAllInTree<CanvasRayCaster>(Search::All))
        caster->SetEnabled(!bRun);
    // Listeners hear the opposite sense: running in the background is sent as `isShow` false.
    SendMessage(PlayerEvent::CanvesGroupChange{.isShow = !bRun});
    if (const Ref<UIHallPage> page = Page()) page->RunBackGround(bRun);
}

// Selects a block and moves the page to it. If no block is found, the selection is cleared and the
// page stays where it is.
void UIExhibitionHall::FocusBlock(int blockID) {
    const Ref<UIBoothBlock> block = GetBoothBlock(blockID);
    // Stored before `SetSelect`, so code that runs from there already sees the new selection.
    SetSelectedBlock(block);
    if (!block) return;
    block->SetSelect(true);
    // A little above the middle, so that the card that opens under the row clears the bars at the bottom; no closer
    // than shows the whole row, so that its card and send button stay between the side buttons on a narrow screen.
    Page()->FocusTransform(block->GetNode(), kBlockFocusRaise, block->GetNode().GetRect().Width());
}

// Searches the first page, the same one that `Page()` returns, and gives null before any page
// exists.
Ref<UIBoothBlock> UIExhibitionHall::GetBoothBlock(int blockID) const {
    return pages.empty() ? nullptr : pages.front()->GetBoothBlock(blockID);
}

// Without a page the animation is dropped; the call has no other effect here.
void UIExhibitionHall::ShowExpAnim(Vec3 position, int count) {
    if (const Ref<UIHallPage> page = Page()) page->ShowExpAnim(position, count);
}

}  // namespace tide

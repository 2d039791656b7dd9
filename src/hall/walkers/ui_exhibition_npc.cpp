/*
 * Walks a market customer along the hall's spline and plays out the visits to its target stalls: a
 * purchase, a theft, a bargain or a refusal. One routine moves the walker and awaits the visit, so
 * the walk pauses until the visit ends. The shared `MarketNPC` supplies the type and the targets,
 * and its debate status tells the waiting walker how a bargain ended. Speech bubbles run beside
 * the walk on their own timer.
 */
#include "hall/walkers/ui_exhibition_npc.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/config/constant_table.h"
#include "data/config/market_tables.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/motion/tween.h"
#include "engine/paths/spline.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "framework/util/game_log.h"
#include "hall/data_exhibition_hall.h"
#include "hall/page/ui_hall_page.h"
#include "hall/ui_exhibition_hall.h"
#include "hub/home/ui_home.h"
#include "market/customers/market_manager.h"
#include "platform/clock.h"
#include "platform/date_time.h"
#include "platform/random.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "workers/worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

// A position along the spline, which runs from 0 to 1.
constexpr float kGuideStart = 0.15f;
constexpr float kGuideSpeed = 1;
constexpr float kAdSpeedFactor = 1.3f;
constexpr int kGuideStall = 2;
constexpr float kRefusalSeconds = 2;
constexpr float kGuidePauseSeconds = 2;
constexpr float kThiefMarkerDelay = 0.5f;

float Now() {
    return static_cast<float>(Clock::GameTime());
}

bool IsDone(NewbieGuideType type) {
    return NewbieGuideManager::Instance()->IsDoneGuide(type);
}

void RefreshHomeDebateButton() {
    if (const Ref<UIHome> home = UITools::GetWindow<UIHome>()) home->RefreshDebateButton();
}

// Gives null without a worker manager, which callers treat like a stall with nobody posted.
Ref<Worker> WorkerAt(int stall) {
    const Ref<WorkerManager> workers = WorkerManager::Instance();
    return workers ? workers->GetWorkerByStallID(stall) : nullptr;
}

}  // namespace

TIDE_COMPONENT(UIExhibitionNPC);

// Prepares the walker for a customer, who must not be null. The base goes first and the guide
// checks last: they replace the start position and speed set before them, and the pause saves the
// speed it finds.
void UIExhibitionNPC::SetUpNPC(Ref<Spline> spline, std::shared_ptr<const PointMap> points,
                               std::shared_ptr<MarketNPC> customer, float initialPosition,
                               Ref<DataExhibitionHall> data) {
    UINPCBase::SetUpNPC(spline, initialPosition);
    dataExhibition = data;
    point2Boot = std::move(points);
    marketNpc = std::move(customer);
    // A walking speed of 1 becomes 1.3 for a customer made by an ad, unless the guide below sets
    // its own speed.
    if (marketNpc->CreateByAd) speed *= kAdSpeedFactor;
    if (countDownObject) countDownObject->SetActive(false);
    countDown = kPurchaseSeconds;
    if (DebatePanel) DebatePanel->SetActive(false);
    if (ThiefPanel) ThiefPanel->SetActive(false);
    if (FootEffect) FootEffect->SetActive(marketNpc->CreateByAd);
    isInGuideIdel = false;
    CheckGuideNpc();
    CheckStartConsumeGuide();
}

// Until the cash guide is done, each customer set up here starts at the same point, walks at the
// same speed and heads for the same stall, which keeps the guided scene predictable.
void UIExhibitionNPC::CheckGuideNpc() {
    if (IsDone(NewbieGuideType::GetCash)) return;
    m_normalizedT = kGuideStart;
    speed = kGuideSpeed;
    marketNpc->SetTargetStall(kGuideStall);
}

// Starts the consume guide in the window between two others: stocking must be done and this one
// not. The check for a running guide keeps a second customer from starting it again.
void UIExhibitionNPC::CheckStartConsumeGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (!IsDone(NewbieGuideType::ExhibitGoods) || IsDone(NewbieGuideType::Consume) ||
        guides->IsDoingMyGuide(NewbieGuideType::Consume))
        return;
    const Ref<UIHallPage> page = GetNode().GetInParents<UIHallPage>();
    if (!page) return;
    page->StartGuideMoveContent();
    StartRoutine(ConsumeGuideInIdel());
    guides->Start2DNewbieGuide(NewbieGuideType::Consume,
                               {.clickAction = [] { SendMessage(PlayerEvent::unableGuideMask{.state = true}); }});
}

// Holds the walker in place for two seconds. The speed is saved because setup may have changed it
// for an ad or a guide, and the walk must resume at that same value.
Routine UIExhibitionNPC::ConsumeGuideInIdel() {
    const float saved = speed;
    npcIdle = true;
    speed = 0;
    PlayDirection(NPCDirection::Idle_Back_Right);
    isInGuideIdel = true;
    co_await Seconds(kGuidePauseSeconds);
    npcIdle = false;
    isInGuideIdel = false;
    speed = saved;
}

void UIExhibitionNPC::DoUpdate() {
    // Time with a bubble up isn't counted, so the interval measures silence between bubbles.
    if (!isDialog) bubbleCurrentInterval += Clock::Delta();
}

// The walker's main loop: take a step, turn round at either end, deal with a stall point if one
// was reached, then wait a frame. Awaiting a visit or a look around holds up the next step until
// it is over.
Routine UIExhibitionNPC::task_NpcAction() {
    if (!NpcCurve) co_return;
    PlaceAtStart();
    const Ref<MarketManager> market = MarketManager::Instance();
    while (true) {
        Stride stride = StepAlongSpline();
        // The market first: asked of the customer, most steps would bring its model into the cache for nothing.
        if (market->ShouldThiefBeSleep() && marketNpc->IsThief()) {
            co_await NextFrame();
            // The stride from before the wait is replaced by one taken where the thief now stands.
            stride = StrideHere();
        }

        // A step that overshoots to 1.02 reverses the speed and is put back to 1. The exact
        // comparison below works because `clamp` returns the bound itself.
        if (m_normalizedT >= 1 || m_normalizedT <= 0) {
            speed = -speed;
            m_normalizedT = std::clamp(m_normalizedT, 0.0f, 1.0f);
            if (m_normalizedT == 1) {
                // Reaching the far end is what counts as an escape; at the near end the walker
                // merely turns.
                if (marketNpc->IsThief()) marketNpc->ThiefResult = EThiefResult::RunAway;
                isReachToEnd = true;
            }
        }

        lastNpcRecordTime = Now();
        const Vec3 tangent = TravelTangent(stride);
        // Asked only where it decides: nothing on the way there changes the guides.
        const auto cashDone = [] { return IsDone(NewbieGuideType::GetCash); };
        if (HasArrived(stride)) {
            const auto found = point2Boot ? point2Boot->find(stride.ahead) : PointMap::const_iterator{};
            // The map is tested first, since without one `found` is a default iterator that must
            // not be compared.
            const bool named = point2Boot && found != point2Boot->end();
            const int stall = named ? found->second : 0;
            const auto& targets = marketNpc->targetStalls();
            // A target already visited is passed by, which matters because the walker turns round
            // and comes past the same points again.
            if (named && std::ranges::count(targets, stall) > 0 && !marketNpc->IsTargetStallTriggered(stall)) {
                co_await VisitStall(stall, tangent);
            } else if (Now() - lastNpcIdleTime > NpcIdleCD && cashDone()) {
                // With four stalls unlocked, a point for stall 6 brings the bubble about
                // unlocking.
                if (named && stall != -1 && stall > dataExhibition->GetUnlockStallNum()) {
                    ShowBubble(BubbleType::Buy_Unlock);
                } else if (bubbleCurrentInterval >= bubbleInterval) {
                    ShowBubble(BubbleType::Idle);
                    bubbleCurrentInterval = 0;
                }
                // The pause happens even when neither bubble was due; the cooldown alone decides
                // it.
                co_await LookAround();
            }
        } else if (bubbleCurrentInterval >= bubbleInterval && cashDone()) {
            ShowBubble(BubbleType::Idle);
            bubbleCurrentInterval = 0;
        }
        // Returns to the walking animation after a visit or pause, which left the figure idle.
        PlayMove(tangent);
        // Without this wait the loop would never hand control back to the frame.
        co_await NextFrame();
    }
}

// Plays one visit, chosen by stock first and customer type second, and then marks the stall as
// visited so the walker won't stop there again.
Routine UIExhibitionNPC::VisitStall(int stall, Vec3 tangent) {
    using Kind = MarketNPC::ENPCType;
    const std::optional<StallItemInfo> stock = dataExhibition->GetStallItems(stall);
    const int count = stock ? stock->ItemNum : 0;
    const Kind kind = marketNpc->NpcType;
    // An empty stall refuses any type of customer, thieves included, so the branches below can
    // count on stock.
    if (!stock) {
        ShowBubble(BubbleType::Buy_Empty);
        PlayIdle(tangent);
        co_await Seconds(kRefusalSeconds);
    } else if (kind == Kind::Normal) {
        ShowBubble(BubbleType::Buy_Enough);
        PlayIdle(tangent);
        co_await startCountDown(kPurchaseSeconds);
        Purchase();
    } else if (kind == Kind::Thief) {
        // A thief who may not steal walks on without a pause, and the stall is marked so that he
        // doesn't try it again.
        if (!MarketManager::Instance()->CanStealItem(*marketNpc)) {
            marketNpc->TriggerTargetStall(stall);
            co_return;
        }
        PlayIdle(tangent);
        // A picky customer who wants 5 is refused at a stock of 3. For types other than `Picky`
        // and `Gem` the amount isn't compared, and only a missing worker turns them away.
        co_await HandleThiefSteal(stall);
    } else if (const bool tooFew = (kind == Kind::Picky || kind == Kind::Gem) && count < marketNpc->ItemNumber;
               tooFew || !WorkerAt(marketNpc->targetStall())) {
        // Too few to bargain over, or nobody at the stall to bargain with.
        ShowBubble(BubbleType::Debate_Failed);
        PlayIdle(tangent);
        co_await Seconds(kRefusalSeconds);
    } else {
        PlayIdle(tangent);
        co_await HandleDebateIdle();
    }
    // The idle cooldown starts at the end of the visit, so the walker doesn't stop to look around
    // straight after it.
    lastNpcIdleTime = Now();
    marketNpc->TriggerTargetStall(stall);
}

// Runs the visible countdown and returns when it reaches zero. With 2.3 of 5 seconds left, the
// text shows 3 and the fill is 0.46. `time` must be above zero, as the fill divides by it. The
// display stays on at the end, and `Purchase` hides it.
Routine UIExhibitionNPC::startCountDown(float time) {
    countDown = time;
    while (true) {
        if (countDownObject) countDownObject->SetActive(true);
        countDown -= Clock::Delta();
        if (countDownText)
            countDownText->SetText(std::to_string(static_cast<int>(std::ceil(std::max(countDown, 0.0f)))));
        if (countDownFillImg) countDownFillImg->SetFill(std::max(countDown, 0.0f) / time);
        if (countDown <= 0) co_return;
        co_await NextFrame();
    }
}

// Sells to the customer once the countdown ends. Without a worker one item is sold; with one, the
// lesser of the stock and the worker's count, so a stock of 3 and a worker who sells 5 give 3.
void UIExhibitionNPC::Purchase() {
    lastNpcIdleTime = Now();
    const int stall = marketNpc->targetStall();
    // Stock is read again because the countdown took time, in which it may have changed.
    const std::optional<StallItemInfo> stock = dataExhibition->GetStallItems(stall);
    int count = 1;
    if (const Ref<Worker> worker = WorkerAt(stall))
        count = stock ? std::min(stock->ItemNum, worker->GetSellGoodCount()) : 0;
    int exp = 0;
    dataExhibition->CostStallItem(stall, exp, count, DataExhibitionHall::kListPrice, true);
    // `exp` begins at 0, so the animation plays only when the sale has raised it.
    if (exp >= 1) {
        if (const Ref<UIExhibitionHall> hall = UITools::GetWindow<UIExhibitionHall>())
            hall->ShowExpAnim(GetNode().Position(), exp);
    }
    if (countDownObject) countDownObject->SetActive(false);
}

// Takes goods from the stall at a price of 0 and records them on the thief. The visit awaits this,
// so he stands at the stall until the marker's time is up.
Routine UIExhibitionNPC::HandleThiefSteal(int stallId) {
    const std::optional<StallItemInfo> stock = dataExhibition->GetStallItems(stallId);
    const CfgMarketEventTable& rules = MarketManager::Instance()->GetMarketEventConfig();
    // Rules of 2 to 4 call for `Range(2, 5)`, and a stock of 3 caps the result at 3.
    const int count =
        std::min(stock ? stock->ItemNum : 0, Random::Range(rules.ThiefGoodsMin, rules.ThiefGoodsMmax + 1));
    if (stock) marketNpc->AddStallItem(stock->ItemId, count);
    // Filled in place of the experience that a sale shows; a theft ignores it.
    int dropped = 0;
    dataExhibition->CostStallItem(stallId, dropped, count, 0, true);
    SendMessage(DataExhibitionHall::MarketThiefStealEvent{});
    co_await Seconds(kThiefMarkerDelay);
    // Left on when the routine ends, so the marker goes with him as he walks on; `SetUpNPC` hides
    // it for the next customer.
    if (ThiefPanel) ThiefPanel->SetActive(true);
    co_await Seconds(static_cast<float>(UITools::GetConstant()->ThiefStateTime));
}

// Opens a bargain and waits, frame by frame, until something else changes the customer's
// `DebateStatus`. A result other than `Failed` counts as a success.
Routine UIExhibitionNPC::HandleDebateIdle() {
    GameLog::Log("<color=#6B27BC>感叹号显示</color>");
    if (DebatePanel) DebatePanel->SetActive(true);
    // Set before the message goes out and before the wait, which would otherwise end at once.
    marketNpc->DebateStatus = EDebateStatus::InDebate;
    const bool sell = marketNpc->NpcType == MarketNPC::ENPCType::Sell;
    if (SellDebateImage) SellDebateImage->SetActive(sell);
    if (NonSellDebateImage) NonSellDebateImage->SetActive(!sell);
    RefreshHomeDebateButton();
    SendMessage(DataExhibitionHall::MarketNPCEnterDebateEvent{.marketnpc = marketNpc});
    while (marketNpc->DebateStatus == EDebateStatus::InDebate) co_await NextFrame();
    if (marketNpc->DebateStatus == EDebateStatus::Failed) {
        // The stall may have sold out during the bargain, and then the bubble speaks of empty
        // stock instead.
        ShowBubble(dataExhibition->GetStallItems(marketNpc->targetStall()) ? BubbleType::Debate_Failed
                                                                           : BubbleType::Buy_Empty);
    } else {
        ShowBubble(BubbleType::Buy_Enough);
        // A gem customer counts twice over: one success raises both the gem count and the general
        // count.
        if (marketNpc->NpcType == MarketNPC::ENPCType::Gem) dataExhibition->AddDebateGemNpc(1);
        dataExhibition->AddDebateNpc(1);
    }
    if (DebatePanel) DebatePanel->SetActive(false);
    RefreshHomeDebateButton();
}

void UIExhibitionNPC::ShowBubble(BubbleType bubbleType) {
    // A type without a row shows nothing and keeps the current interval.
    const CfgBubbleTable* row = MarketManager::Instance()->GetBubble(bubbleType);
    if (!row) return;
    const float duration = Random::Range(row->ContinuousTimeMin, row->ContinuousTimeMax);
    // A new interval is drawn even if the bubble is then turned away because another is up.
    bubbleInterval = Random::Range(row->GapTimeMin, row->GapTimeMax);
    ShowBubble(row->BubbleText, duration, row->ShowAtOnce != 0);
}

void UIExhibitionNPC::ShowBubble(const std::string& content, float duration, bool showAtOnce) {
    // A bubble that is up blocks the next one, unless its row asks to be shown at once.
    if (isDialog && !showAtOnce) return;
    // Checked before `isDialog` is set: with no dialog there is no sequence to clear the flag, and
    // later bubbles would be blocked.
    if (!leftDialog) return;
    isDialog = true;
    if (rightDialog) rightDialog->SetActive(false);
    leftDialog->SetActive(true);
    if (leftDialogT) leftDialogT->SetText(content);
    leftDialog->SetLocalScale(0);
    // The bubble takes `duration` plus twice `showDuration` in all: 2 seconds with 0.25 each way
    // make 2.5.
    Sequence(leftDialog)
        .Append(Tweens::Scale(leftDialog, 1, showDuration).Eased(Ease::OutBack))
        .Wait(duration)
        .Append(Tweens::Scale(leftDialog, 0, showDuration))
        .Call(Bind(this, &UIExhibitionNPC::EndBubble));
}

// Clearing the flag also lets `DoUpdate` count the interval again.
void UIExhibitionNPC::EndBubble() {
    isDialog = false;
    leftDialog->SetActive(false);
}

// Does nothing when the walker isn't inside a page.
void UIExhibitionNPC::FocusMe() {
    if (const Ref<UIHallPage> page = GetNode().GetInParents<UIHallPage>()) page->FocusTransform(GetNode());
}

// The catch is decided by the market manager; the walker changes nothing itself.
void UIExhibitionNPC::ClickThief() {
    if (marketNpc) MarketManager::Instance()->CatchThiefBySeller(marketNpc);
}

void UIExhibitionNPC::ClickDebate() {
    // The log shows -1 when there is no customer.
    GameLog::Log(fmt::format("<color=#6B27BC>点击叹号框 marketNpc = </color>{}    时间= {}",
                             marketNpc ? marketNpc->npcId : -1, DateTime::Now().ToText()));
    UITools::OpenWindow("UIDebateTrigger", marketNpc);
}

// The strings are separate from the member names: `countDownFillImg` goes by "countDownFill". The
// parts may be unset, which is why the code above tests them before use.
void UIExhibitionNPC::Describe(Fields& fields) {
    UINPCBase::Describe(fields);
    fields("leftDialog", leftDialog);
    fields("leftDialogText", leftDialogT);
    fields("rightDialog", rightDialog);
    fields("countDownText", countDownText);
    fields("countDownFill", countDownFillImg);
    fields("countDownObject", countDownObject);
    fields("debatePanel", DebatePanel);
    fields("thiefPanel", ThiefPanel);
    fields("sellDebateImage", SellDebateImage);
    fields("nonSellDebateImage", NonSellDebateImage);
    fields("footEffect", FootEffect);
    fields("bubbleInterval", bubbleInterval);
    fields("showDuration", showDuration);
}

// Binds the two tap handlers by name, so a renamed handler needs its string kept as it is.
void UIExhibitionNPC::DescribeActions(Actions& actions) {
    actions("ClickThief", &UIExhibitionNPC::ClickThief);
    actions("ClickDebate", &UIExhibitionNPC::ClickDebate);
}

}  // namespace tide

/*
 * Runs the market's customers: it lets them in, turns some into bargainers or thieves, and ends
 * bargains and thefts when goods or workers change. OnUpdate counts arrivals into a queue and
 * admits them one by one, next to a second line fed by createNpcCount; both go through Admit,
 * which adds to marketNpcList and sends CreateNPCEvent. The manager listens to its own creation
 * and deletion events to drive the thief banners and to count the day's thieves. Limits come from
 * tables read by the player's main city level, and CheckNewDay must run before the daily counts in
 * _data are compared with them.
 */
#include "market/customers/market_manager.h"

#include <algorithm>
#include <utility>

#include "data/config/constant_table.h"
#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "framework/time/time_util.h"
#include "hall/thief/ui_thief_caught.h"
#include "hall/thief/ui_thief_tips.h"
#include "hall/walkers/ui_exhibition_npc.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/weighted_pick.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

using enum MarketNPC::ENPCType;

constexpr float kEntrySeconds = 1;
constexpr float kAdEntrySeconds = 2;
/// A thief's round covers goods worth this many times what he will steal.
constexpr int kRoundWorthFactor = 3;
/// Among so few empty stalls a thief visits all.
constexpr int kFewStalls = 3;

int PlayerLevel() {
    return GetData<DataPlayer>()->GetMainCityLevel();
}

// Works on its own copy, so the caller's order is kept. Random::Range leaves out its upper bound,
// so the index stays inside the list.
std::vector<int> Shuffled(std::vector<int> stalls) {
    const auto count = static_cast<int>(stalls.size());
    for (int i = 0; i < count; ++i) std::swap(stalls[i], stalls[Random::Range(0, count)]);
    return stalls;
}

// The result is stored for OnNpcDeleted, which reads it later. The thief stays in marketNpcList
// until RemoveMarketNPC is called for him.
void SendAway(MarketNPC& thief, EThiefResult result) {
    thief.ThiefResult = result;
    if (thief.UINpc) thief.UINpc->SetReachToEnd(true);
}

}  // namespace

void MarketManager::OnCreate(const std::any&) {
    _data = GetData<DataExhibitionHall>();
    RestartDebateCoolDown();
    // Counted from now, so the first thief cannot come before a full ThiefEventTime has passed.
    m_LastThiefNpcCreationTime = Clock::GameTime();
    InitStall2Block();

    const Ref<EventManager> bus = EventManager::Instance();
    bus->AddListener(this, &MarketManager::OnHandleItemChangeEvent);
    bus->AddListener(this, &MarketManager::OnNpcCreated);
    bus->AddListener(this, &MarketManager::OnNpcDeleted);
    // The event type is named here because the handler takes no argument to deduce it from; the
    // same holds for NewDay below.
    bus->AddListener<DataExhibitionHall::MarketThiefStealEvent>(this, &MarketManager::OnThiefSteal);
    bus->AddListener(this, &MarketManager::OnHandleWorkerEvent);
    bus->AddListener<PlayerEvent::NewDay>(this, &MarketManager::InitCreateNpcSaveCount);

    // The NewDay listener only hears a day that turns while the manager exists; this covers one
    // that turned before, judged by the stored time.
    if (TimeUtil::IsCrossDaysBytimeSeconds(Preferences::GetInt(MarketManagerCreateNpc))) InitCreateNpcSaveCount();
}

// Turns each block's list of stalls into a lookup from stall to block. A stall listed twice keeps
// the later block.
void MarketManager::InitStall2Block() {
    for (const CfgMarketblockTable& block : CfgMarketblock::Rows()) {
        for (const int stallId : block.StallList) stallID2BlockID[stallId] = block.Id;
    }
}

void MarketManager::InitCreateNpcSaveCount() {
    Preferences::SetInt(MarketManagerCreateNpcSaveKey, 0);
}

// A level without a row of its own uses the last row, so the table must not be empty.
const CfgMarketEventTable& MarketManager::GetMarketEventConfig() const {
    const CfgMarketEventTable* row = CfgMarketEvent::TryFind(PlayerLevel());
    return row ? *row : CfgMarketEvent::Rows().back();
}

// Null when no bubble has this status, so callers have to check.
const CfgBubbleTable* MarketManager::GetBubble(BubbleType bubbleType) const {
    const auto bubbles = CfgBubble::Where(&CfgBubbleTable::BubbleStatus, static_cast<int>(bubbleType));
    return bubbles.empty() ? nullptr : PickAny(bubbles);
}

void MarketManager::CheckNewDay() {
    const DateTime now = DateTime::Now();
    // One number for each calendar day: month 3 and day 7 add 307 to the year times 10000. Any
    // difference resets the counts, a clock set back included.
    const int today = now.Year() * 10000 + now.Month() * 100 + now.Day();
    if (today == _data->DayFlag) return;
    _data->DayFlag = today;
    _data->ResetNpcData();
}

// Customers coming and going.

void MarketManager::OnUpdate() {
    if (!isStart) return;
    const Ref<NewbieGuideManager> guide = NewbieGuideManager::Instance();
    // The bargain cooldown and both entry timers stand still while the guides hold the market,
    // since they only advance below this line.
    if (!guide->IsDoneGuide(NewbieGuideType::ExhibitGoods) || guide->IsDoingMyGuide(NewbieGuideType::Consume)) return;
    m_DebateNpcCD -= Clock::Delta();
    GenerateQueueNPC();
    GenerateMarketNPC();
    GenerateMarketNPCByAd();
}

// Only raises the number waiting; GenerateMarketNPC creates the customer later. With a CustomerCD
// of 5 and a LimitCustomerCD of 30, 10 seconds are enough on a normal day, but not once the day's
// limit is reached.
void MarketManager::GenerateQueueNPC() {
    const CfgPlayerlevelTable& level = CfgPlayerlevel::Get(PlayerLevel());
    // A full queue leaves lastGenerateTime alone, so the next arrival may come as soon as a place
    // is free.
    if (currentQueueNum >= level.QueueCustomerLimitNum) return;
    const int now = TimeUtil::GetNowUnixTimeSeconds();
    // Otherwise a clock that was set back would keep the market empty until it had caught up.
    lastGenerateTime = std::min(lastGenerateTime, now);
    const auto elapsed = static_cast<float>(now - lastGenerateTime);
    // Within both waits, which of them holds does not matter: the day's count is read only once one is over.
    if (elapsed <= level.CustomerCD && elapsed <= static_cast<float>(level.LimitCustomerCD)) return;
    const int slowed = IsOverDayliyLimit();
    const float interval = slowed != 0 ? static_cast<float>(slowed) : level.CustomerCD;
    if (elapsed <= interval) return;
    // However long the gap was, it yields one arrival: 600 seconds at an interval of 10 add one
    // customer, not 60.
    lastGenerateTime = now;
    ++currentQueueNum;
}

// Gives the longer wait to use instead of a plain yes, and 0 while the day's limit is not reached.
int MarketManager::IsOverDayliyLimit() const {
    const CfgPlayerlevelTable* level = CfgPlayerlevel::TryFind(PlayerLevel());
    const bool isOver = level && Preferences::GetInt(MarketManagerCreateNpcSaveKey) >= level->DailyCustomerLimitNum;
    return isOver ? level->LimitCustomerCD : 0;
}

void MarketManager::GenerateMarketNPC() {
    createInterval += Clock::Delta();
    // The timer keeps running while nobody waits or the market is full, so the next customer can
    // enter at once when that changes.
    if (currentQueueNum < 1 || GetMarketNpcCount() >= GetMarketNpcLimit() || createInterval < kEntrySeconds) return;
    createInterval = 0;
    Admit(false);
    --currentQueueNum;
}

// Does not look at the market limit, and GetMarketNpcCount leaves these customers out, so they
// take no places from the queue.
void MarketManager::GenerateMarketNPCByAd() {
    createIntervalByAd += Clock::Delta();
    if (createIntervalByAd < kAdEntrySeconds || createNpcCount < 1) return;
    createIntervalByAd = 0;
    Admit(true);
    --createNpcCount;
}

int MarketManager::GetMarketNpcLimit() const {
    return CfgPlayerlevel::Get(PlayerLevel()).MarketCustomerLimitNum + _data->GetStallNpcNum();
}

int MarketManager::GetMarketNpcCount() const {
    return static_cast<int>(std::ranges::count(marketNpcList, false, &MarketNPC::CreateByAd));
}

void MarketManager::Admit(bool createByAd) {
    const Customer npc = CreateNPC(createByAd);
    // Added before the event goes out, so that listeners already find the customer in the list.
    marketNpcList.push_back(npc);
    SendMessage(DataExhibitionHall::CreateNPCEvent{.marketNPC = npc});
}

MarketManager::Customer MarketManager::CreateNPC(bool createByAd) {
    // A yes also restarts the thief's timer, so this must be asked only when a thief will really
    // be made. He may take the turn of an arrival from either line.
    if (CanCreateThief()) {
        auto thief = std::make_shared<MarketNPC>(npcId++, GetStealStallList());
        thief->NpcType = Thief;
        return thief;
    }
    // Some walk to the next block, and show the player that it is worth building.
    std::vector<int> stalls;
    _data->GetUnlockStallList(stalls);
    _data->GetNextUnlockStallList(stalls);
    Random::Seed(ToInt(Clock::RealTime()));
    auto npc = std::make_shared<MarketNPC>(npcId++, PickAny(stalls), createByAd);
    SetNpcDebateEvent(*npc);
    return npc;
}

bool MarketManager::RemoveMarketNPC(Customer npc) {
    // The deletion event is sent only for a customer that was in the list, so a repeated call
    // cannot count a thief twice.
    if (std::erase(marketNpcList, npc) == 0) return false;
    SendMessage(DataExhibitionHall::MarketNPCDeleteEvent{.marketNpc = std::move(npc)});
    return true;
}

// Bargains.

void MarketManager::RestartDebateCoolDown() {
    const CfgMarketEventTable& rules = GetMarketEventConfig();
    // The 1 makes the top value reachable: an IntervalTime of 60 and a FloatingTime of 30 give a
    // wait of 60 to 90.
    m_DebateNpcCD = static_cast<float>(rules.IntervalTime + Random::Range(0, rules.FloatingTime + 1));
}

void MarketManager::SetNpcDebateEvent(MarketNPC& npc) {
    CheckNewDay();
    const CfgMarketEventTable& rules = GetMarketEventConfig();
    // CreateNPC calls this before the new customer joins the list, so it is not among those
    // counted.
    const DebateNpcCount present = GetDebateNpcNumber();
    // The daily test adds those still present to the saved count: with a limit of 5, 4 saved and 1
    // present refuse another. A refused customer keeps the type he was made with, and the cooldown
    // is not restarted.
    if (m_DebateNpcCD > 0 || present.all >= rules.QueueLimitTimes ||
        _data->DebateNpcNumber + present.all >= rules.EventMaxTimes)
        return;
    RestartDebateCoolDown();

    // Picky is open to everyone, so the pick below always has a candidate. Gem has its own daily
    // limit, and Sell needs a level above the unlock level, not equal to it.
    std::vector kinds{Picky};
    if (_data->DebateGemNpcNumber + present.gem < rules.DiamondEventMaxTimes) kinds.push_back(Gem);
    if (GetData<DataLevel>()->LevelId > Constants().DebateBuyunlocklevel) kinds.push_back(Sell);
    npc.NpcType = PickAny(kinds);
    npc.ItemNumber = Random::Range(rules.Goodsminnum, rules.Goodsmaxnum + 1);
    // Each kind needs at least one chat row, because the picked row is read without a check.
    npc.ChatGroupID =
        PickAny(CfgMarketChatManager::Where(&CfgMarketChatManagerTable::Type, static_cast<int>(npc.NpcType)))->Id;
}

int MarketManager::GetInDebateNpcNumber() const {
    return static_cast<int>(std::ranges::count_if(marketNpcList, &MarketNPC::IsDebating));
}

MarketManager::DebateNpcCount MarketManager::GetDebateNpcNumber() const {
    DebateNpcCount count;
    for (const Customer& npc : marketNpcList) {
        if (npc->NpcType != Normal) ++count.all;
        if (npc->NpcType == Gem) ++count.gem;
    }
    return count;
}

// Searches in a circle from the one after index and looks at index itself last. With three
// customers, index 2 tries 0, 1 and 2, and -1 gives the same order. If nobody is bargaining, npc
// becomes null and the result is -1.
int MarketManager::GetNextDebatingNpc(int index, Customer& npc) const {
    const auto count = static_cast<int>(marketNpcList.size());
    for (int step = 1; step <= count; ++step) {
        const int position = (std::max(index, -1) + step) % count;
        if (!marketNpcList[position]->IsDebating()) continue;
        npc = marketNpcList[position];
        return position;
    }
    npc = nullptr;
    return -1;
}

// A seller only needs some goods on the stall, while the other kinds need their whole number: 5
// wanted with 3 left ends the bargain. The stall must also still have its worker.
bool MarketManager::CanGoOnBargaining(const MarketNPC& npc) const {
    const std::optional<StallItemInfo> goods = _data->GetStallItems(npc.targetStall());
    if (!goods || goods->ItemNum <= 0 || (npc.NpcType != Sell && goods->ItemNum < npc.ItemNumber)) return false;
    return bool(WorkerManager::Instance()->GetWorkerByStallID(npc.targetStall()));
}

// Marks all broken bargains first and then reports them in one message, which is not sent when
// there are none.
void MarketManager::RefreshNpcDebateState() {
    DataExhibitionHall::MarketNPCDebateStateChangeEvent failed;
    for (const Customer& npc : marketNpcList) {
        if (!npc->IsDebating() || CanGoOnBargaining(*npc)) continue;
        npc->DebateStatus = EDebateStatus::Failed;
        failed.marketNPCs.push_back(npc);
    }
    if (!failed.marketNPCs.empty()) SendMessage(failed);
}

void MarketManager::OnHandleItemChangeEvent(const DataExhibitionHall::ExhibitionBoothItemChangeEvent& message) {
    // More goods cannot break a bargain, so only a decrease is checked.
    if (!message.bIncrease) RefreshNpcDebateState();
}

void MarketManager::OnHandleWorkerEvent(const DataWorker::WorkerSendStatusEvent& message) {
    // A withdrawn worker may leave a bargain without a seller. A worker sent out while police are
    // on duty gets the present thief caught at once; HasAnyThief is asked first because the catch
    // needs a real customer.
    if (!message.bSend) {
        RefreshNpcDebateState();
    } else if (WorkerManager::Instance()->HasAnyPolice() && HasAnyThief()) {
        CatchThiefByPolice(GetCurrentThief());
    }
}

// Thieves.

bool MarketManager::ShouldThiefBeSleep() const {
    return !FsmManager::Instance()->IsInHome();
}

bool MarketManager::CanCreateThief() {
    const CfgMarketEventTable& rules = GetMarketEventConfig();
    if (ShouldThiefBeSleep() || WorkerManager::Instance()->HasAnyPolice() ||
        GetData<DataLevel>()->LevelId < Constants().ThiefOpenLevelId || HasAnyThief() ||
        Clock::GameTime() - m_LastThiefNpcCreationTime <= rules.ThiefEventTime)
        return false;
    // Needed before the comparison, or yesterday's count could keep today's thief away.
    CheckNewDay();
    if (_data->ThiefNpcNumber >= rules.ThiefDailyTimes) return false;
    m_LastThiefNpcCreationTime = Clock::GameTime();
    return true;
}

// Gathers filled stalls in random order until their goods are worth three times ThiefMoney. With a
// ThiefMoney of 100, stalls worth 120, 150 and 80 are all taken, since only the third passes 300.
// If the goods never reach that worth, every filled stall is a target.
std::vector<int> MarketManager::GetStealStallList() const {
    std::vector<int> stalls;
    _data->GetUnlockStallList(stalls);
    const std::vector<int> order = Shuffled(stalls);

    std::vector<int> targets;
    int worth = 0;
    for (const int stallId : order) {
        const std::optional<StallItemInfo> goods = _data->GetStallItems(stallId);
        if (!goods || goods->ItemNum <= 0) continue;
        targets.push_back(stallId);
        worth += CfgObject::Get(goods->ItemId).Price * goods->ItemNum;
        if (worth >= kRoundWorthFactor * GetMarketEventConfig().ThiefMoney) break;
    }
    if (!targets.empty()) return targets;

    // With nothing to steal he still prowls past a half or a third of the stalls.
    const auto count = static_cast<int>(stalls.size());
    if (count <= kFewStalls) return stalls;
    // Start and length are each kept to half the count, so the stretch cannot run past the end: 12
    // stalls give a start of 0 to 5 and a length of 6 or 4.
    const auto first = order.begin() + Random::Range(0, count / 2);
    return {first, first + count / Random::Range(2, 4)};
}

// The first match is enough, because CanCreateThief refuses a new thief while one is present. Null
// when there is none.
MarketManager::Customer MarketManager::GetCurrentThief() const {
    const auto found = std::ranges::find_if(marketNpcList, &MarketNPC::IsThief);
    return found == marketNpcList.end() ? nullptr : *found;
}

// A thief who has not taken anything yet does not count.
bool MarketManager::NeedToShowThiefState() const {
    return std::ranges::any_of(marketNpcList,
                               [](const Customer& npc) { return npc->IsThief() && !npc->StallItems.empty(); });
}

// Looks at what he already holds and not at the next take, so his last theft may carry him past
// ThiefMoney.
bool MarketManager::CanStealItem(const MarketNPC& npc) const {
    return npc.IsThief() && npc.GetStallItemsWealth() < GetMarketEventConfig().ThiefMoney;
}

void MarketManager::CatchThiefBySeller(Customer npc) {
    UIThiefCaught::Open(npc);
    SendAway(*npc, EThiefResult::CaughtBySeller);
}

void MarketManager::CatchThiefByPolice(Customer npc) {
    UIThiefCaughtByCop::Open(npc);
    SendAway(*npc, EThiefResult::CaughtByPolice);
}

void MarketManager::OnNpcCreated(const DataExhibitionHall::CreateNPCEvent& message) {
    if (!message.marketNPC->IsThief()) return;
    if (!UITools::GetWindow<UIThiefTips>()) UIThiefTips::Open();
    if (const Ref<UIThiefTips> banners = UITools::GetWindow<UIThiefTips>()) banners->RefreshForThiefComing();
}

void MarketManager::OnThiefSteal() {
    const Ref<UIThiefTips> banners = UITools::GetWindow<UIThiefTips>();
    if (!banners) return;
    banners->RefreshForThiefSteal();
    banners->RefreshForThiefComing();
}

void MarketManager::OnNpcDeleted(const DataExhibitionHall::MarketNPCDeleteEvent& message) {
    if (!message.marketNpc->IsThief()) return;
    if (const Ref<UIThiefTips> banners = UITools::GetWindow<UIThiefTips>()) {
        // The catch is shown before the leaving, and only when the police made it.
        if (message.marketNpc->ThiefResult == EThiefResult::CaughtByPolice) banners->RefreshForThiefCaught();
        banners->RefreshForThiefLeave();
    }
    // Counted when he leaves, whatever the outcome and even without a banner window. Until then
    // his presence alone keeps another thief from being made.
    _data->AddThiefNpc(1);
}

}  // namespace tide

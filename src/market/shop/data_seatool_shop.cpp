/*
 * Keeps each shop tool's remaining allowance and start time, and derives from them what can be
 * bought, how the shelf is sorted and how much a game value is raised. A purchase passes `CanBuy`,
 * is paid with coins or a video, and ends in `Grant`, which changes the state and tells the
 * windows. A timed tool works while its seconds since the start lie below `Validity`; a permanent
 * one works once its allowance is used up. Allowances of timed tools refill on a new day, both at
 * loading and while the game runs.
 */
#include "market/shop/data_seatool_shop.h"

#include <algorithm>
#include <tuple>

#include "data/config/hall_tables.h"
#include "data/config/market_tables.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "framework/time/time_util.h"
#include "hall/collection/data_collection.h"
#include "market/shop/sea_tool_shop_event.h"
#include "platform/clock.h"
#include "ui/ui_tools.h"
#include "ui/widgets/video_button.h"

namespace tide {
namespace {

/// The first `LogicParam` of a flat amount; any other value means a percentage.
constexpr int kFlatAmount = 1;
/// ... and of a percentage whose time left is displayed.
constexpr int kDisplayedPercentage = 2;

/// The parts of the display order.
enum class Shelf { Offered, Owned, UsedUp };

bool Is(const CfgShopitemTable& tool, ShopLimitType type) {
    return tool.LimitType == static_cast<int>(type);
}

bool Is(const CfgShopitemTable& tool, ShopBuyType type) {
    return tool.Buytype == static_cast<int>(type);
}

// A tool that never started has start time 0, so this yields the whole Unix time, far beyond an
// ordinary `Validity`. It is negative when the clock stands before the start.
int SecondsRunning(const SeaToolItemInfo& state) {
    return TimeUtil::GetNowUnixTimeSeconds() - state.startEffectTime;
}

}  // namespace

void SeaToolItemInfo::Members(SavedMembers& saved) {
    saved("objectId", objectId);
    saved("remainBuyTimes", remainBuyTimes);
    saved("startEffectTime", startEffectTime);
}

TIDE_RECORD(DataSeatoolShop, 7);

void DataSeatoolShop::Members(SavedMembers& saved) {
    saved("dic_seaToolItemInfo", dic_seaToolItemInfo);
    saved("LastBuyTime", LastBuyTime);
    saved("maxLastBuyTime", maxLastBuyTime);
}

void DataSeatoolShop::OnRead() {
    // Every update looks up each state's row.
    for (const int id : dic_seaToolItemInfo.Keys()) {
        if (!CfgShopitem::Find(id)) dic_seaToolItemInfo.erase(id);
    }
}

void DataSeatoolShop::OnCreate() {
    // Covers a day change that happened while the game was closed; the listener covers one during
    // play.
    InitTimes();
    Events().AddListener<PlayerEvent::NewDay>(this, &DataSeatoolShop::OnNewDay);
}

void DataSeatoolShop::OnUpdate() {
    // The base update must stay ahead of the early return, or it would run only when the expiry
    // timer fires.
    DataBase::OnUpdate();
    if (!m_expiryTimer.Update(Clock::Delta())) return;
    for (const int id : dic_seaToolItemInfo.Keys()) {
        // Equality marks the second in which `isObjectValid` turns false: a tool started at 1000
        // with `Validity` 300 matches while the clock reads 1300.
        if (SecondsRunning(dic_seaToolItemInfo.at(id)) == CfgShopitem::Get(id).Validity)
            SendMessage(SeaToolShopEvent::RefreshAllUIInfo{});
    }
}

void DataSeatoolShop::OnNewDay() {
    InitTimes();
    SendMessage(SeaToolShopEvent::RefreshAllUIInfo{});
}

void DataSeatoolShop::InitTimes() {
    // The later of the two times counts, so a purchase made after the clock was set back does not
    // bring an earlier refill.
    if (!TimeUtil::IsCrossDaysBytimeSeconds(std::max(LastBuyTime, maxLastBuyTime))) return;
    for (auto& [id, state] : dic_seaToolItemInfo) {
        const CfgShopitemTable& tool = CfgShopitem::Get(id);
        // Permanent tools must be left out: an allowance of 0 is what marks them as owned. Start
        // times stay too, so a running tool keeps running past midnight.
        if (Is(tool, ShopLimitType::Timed)) state.remainBuyTimes = tool.LimitNum;
    }
    SetDirty();
}

bool DataSeatoolShop::loadShopItems() {
    if (CfgShopitem::Rows().empty()) return false;
    for (const CfgShopitemTable& tool : CfgShopitem::Rows())
        dic_seaToolItemInfo.emplace(tool.Id, SeaToolItemInfo{.objectId = tool.Id, .remainBuyTimes = tool.LimitNum});
    SetDirty();
    return true;
}

// The tuples sort by shelf, then by the row's `Order`, then by id, so an offered tool with `Order`
// 5 stands before an owned one with `Order` 1. Off-sale tools are left out even when owned.
void DataSeatoolShop::resortDisplayShopItems() {
    std::vector<std::tuple<Shelf, int, int>> places;
    for (const auto& [id, state] : dic_seaToolItemInfo) {
        const CfgShopitemTable& tool = CfgShopitem::Get(id);
        if (tool.Offsale == 1) continue;
        const bool isTimed = Is(tool, ShopLimitType::Timed);
        if (state.remainBuyTimes > 0 || (isTimed && isObjectValid(id))) {
            places.emplace_back(Shelf::Offered, tool.Order, id);
        } else if (isTimed || Is(tool, ShopLimitType::Permanent)) {
            places.emplace_back(isTimed ? Shelf::UsedUp : Shelf::Owned, tool.Order, id);
        }
    }
    std::ranges::sort(places);
    list_seaToolItemSortID.clear();
    for (const auto& [shelf, order, id] : places) list_seaToolItemSortID.push_back(id);
    SetDirty();
}

int DataSeatoolShop::getMaxPageCount() const {
    // Rounds up: 18 states give 26 / 9 = 2 pages, 19 give 27 / 9 = 3.
    return (static_cast<int>(dic_seaToolItemInfo.size()) + kItemsPerPage - 1) / kItemsPerPage;
}

// Percentages are summed, not compounded, and flat amounts are added unscaled: a base of 100 with
// 20%, 10% and a flat 5 gives 135.
float DataSeatoolShop::GetShopLogicValue(float baseValue, ShopItemLogic logic) const {
    int percent = 0;
    int flat = 0;
    for (const auto& [id, state] : dic_seaToolItemInfo) {
        const CfgShopitemTable& tool = CfgShopitem::Get(id);
        const bool isInForce = (Is(tool, ShopLimitType::Timed) && isObjectValid(id)) ||
                               (Is(tool, ShopLimitType::Permanent) && state.remainBuyTimes <= 0);
        if (tool.LogicID != static_cast<int>(logic) || !isInForce) continue;
        (tool.LogicParam.at(0) == kFlatAmount ? flat : percent) += tool.LogicParam.at(1);
    }
    return (static_cast<float>(percent) * 0.01f + 1) * baseValue + static_cast<float>(flat);
}

// The end is exclusive, and a start that lies in the future does not count as running. The tool
// must have a state.
bool DataSeatoolShop::isObjectValid(int objectID) const {
    const int seconds = SecondsRunning(dic_seaToolItemInfo.at(objectID));
    return seconds >= 0 && seconds < CfgShopitem::Get(objectID).Validity;
}

// Only tools whose first `LogicParam` is `kDisplayedPercentage` count. If several are running, the
// last one in the map's order decides.
int DataSeatoolShop::getRemainEffectiveTimes(ShopItemLogic logicType) const {
    int remaining = -1;
    for (const auto& [id, state] : dic_seaToolItemInfo) {
        const CfgShopitemTable& tool = CfgShopitem::Get(id);
        if (tool.LogicID != static_cast<int>(logicType) || tool.LogicParam.at(0) != kDisplayedPercentage) continue;
        if (SecondsRunning(state) < tool.Validity) remaining = tool.Validity - SecondsRunning(state);
    }
    return remaining;
}

// Having no collection level counts as level 0. Reaching the needed level exactly is enough.
bool DataSeatoolShop::IsLocked(int objectID) {
    const CfgCollectlevelTable* level = GetData<DataCollection>()->GetCollectionLevel();
    return (level ? level->CollectLevel : 0) < CfgShopitem::Get(objectID).Unlock;
}

bool DataSeatoolShop::CanBuy(int objectID) const {
    const CfgShopitemTable& tool = CfgShopitem::Get(objectID);
    const bool isOnSale = tool.Offsale != 1 && (Is(tool, ShopBuyType::Video) || Is(tool, ShopBuyType::Coins));
    if (!isOnSale || IsLocked(objectID) || dic_seaToolItemInfo.at(objectID).remainBuyTimes <= 0) return false;
    // A `LimitType` that is neither timed nor permanent is refused.
    return Is(tool, ShopLimitType::Timed) ? !isObjectValid(objectID) : Is(tool, ShopLimitType::Permanent);
}

void DataSeatoolShop::Buy(int objectID) {
    if (!CanBuy(objectID)) return;
    const CfgShopitemTable& tool = CfgShopitem::Get(objectID);
    if (Is(tool, ShopBuyType::Video)) {
        const auto onReward = [this, objectID] {
            // The tool is tested again because its state may have changed while the video played.
            if (CanBuy(objectID)) Grant(objectID);
        };
        PlayVideoFor("激励视频|商店道具", Bind(this, onReward));
    } else if (GetData<DataPlayer>()->CostCoin(tool.Currencyprice.Num, "购买商店道具", tool.ItemName)) {
        Grant(objectID);
    } else {
        UITools::ShowTips("Tips_NoMoney");
    }
}

// The caller has already checked and taken payment. The message goes last so that listeners read
// the finished state.
void DataSeatoolShop::Grant(int objectID) {
    SeaToolItemInfo& state = dic_seaToolItemInfo.at(objectID);
    --state.remainBuyTimes;
    if (Is(CfgShopitem::Get(objectID), ShopLimitType::Timed)) state.startEffectTime = TimeUtil::GetNowUnixTimeSeconds();
    refreshLastBuyTime();
    SendMessage(SeaToolShopEvent::MSG_BuySeaTools{.isGet = true});
}

void DataSeatoolShop::refreshLastBuyTime() {
    LastBuyTime = TimeUtil::GetNowUnixTimeSeconds();
    // This maximum never falls, even if the clock is set back; `InitTimes` depends on it.
    maxLastBuyTime = std::max(maxLastBuyTime, LastBuyTime);
    SetDirty();
}

}  // namespace tide

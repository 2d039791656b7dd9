/*
 * Carries out the changes to the hall's saved state: unlocking and upgrading, stocking and selling
 * goods, collecting coins, and working out offline income. A sale of either kind first goes
 * through TakeForSale, which checks and lowers the stock before a payment is worked out. Coins
 * then wait in stallCoins until CollectStallCoin claims them, while diamonds and experience are
 * claimed at once. The museum's stands hold a count of payments instead, which gets its worth only
 * on collection. Ids, levels and counts are stored here; prices, limits and bonuses come from the
 * config tables at the time of use.
 */
#include "hall/data_exhibition_hall.h"

#include <algorithm>
#include <string>

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/rewards/reward_manager.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "framework/audio/audio_manager.h"
#include "hall/museum/exhibition_manager.h"
#include "hub/tasks/task_event.h"
#include "market/customers/market_manager.h"
#include "platform/lists.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

// Goes with the player's experience from both coin and diamond sales.
constexpr std::string_view kSaleReason = "顾客购买";

// The ratio is a bonus fraction, not a factor: 0 leaves the amount as it is, and 0.5 turns 10 into
// 15.
int Raised(int amount, float ratio) {
    return ToInt((ratio + 1) * static_cast<float>(amount));
}

// What sourceId refers to depends on the caller: the sold item for experience, the stall or stand
// for coins and diamonds.
void Claim(int itemId, int amount, std::string_view reason, int sourceId) {
    RewardManager::Instance()->ClaimReward({ItemType::Res, itemId, amount}, reason, std::to_string(sourceId));
}

void Append(std::vector<int>& stalls, const CfgMarketblockTable& block) {
    stalls.insert(stalls.end(), block.StallList.begin(), block.StallList.end());
}

}  // namespace

void StallItemInfo::Members(SavedMembers& saved) {
    saved("ItemId", ItemId);
    saved("ItemNum", ItemNum);
}

TIDE_RECORD(DataExhibitionHall, 5);

void DataExhibitionHall::Members(SavedMembers& saved) {
    saved("unlockedAreaID", unlockedAreaID);
    saved("loseEfficacyAreaID", loseEfficacyAreaID);
    saved("onlineTimeAfterIncome", onlineTimeAfterIncome);
    saved("lastOfflineIncomeTime", lastOfflineIncomeTime);
    saved("unlockedMarketBlock", unlockedMarketBlock);
    saved("stallLevel", stallLevel);
    saved("allStallItems", allStallItems);
    saved("lastNPCTime", lastNPCTime);
    saved("queueNpc", queueNpc);
    saved("stallCoins", stallCoins);
    saved("stallCoinCount", stallCoinCount);
    saved("exhitionStandCoins", exhitionStandCoins);
    saved("DebateNpcNumber", DebateNpcNumber);
    saved("DebateGemNpcNumber", DebateGemNpcNumber);
    saved("ThiefNpcNumber", ThiefNpcNumber);
    saved("DayFlag", DayFlag);
    saved.WriteOnly("IsGainOffline", isGainOffline);
}

// Blocks, stalls, goods, waiting coins and the day's counters stay. Unlike the other changes here,
// this one calls Save directly instead of SetDirty.
void DataExhibitionHall::Clear() {
    unlockedAreaID.clear();
    loseEfficacyAreaID.clear();
    onlineTimeAfterIncome = 0;
    lastOfflineIncomeTime = DateTime::Min();
    Save();
}

// Blocks and stalls.

const std::vector<int>& DataExhibitionHall::GetUnlockMarketBlock() {
    // Sorts the member itself, which is why this method and those built on it are not const. The
    // caller gets a reference to the live list, so it must not unlock a block while looping over
    // it.
    std::ranges::sort(unlockedMarketBlock);
    return unlockedMarketBlock;
}

bool DataExhibitionHall::IsMarketBlockUnlock(int blockId) const {
    return Contains(unlockedMarketBlock, blockId);
}

// Goes by the player's level alone and ignores which blocks are unlocked. With rows that need
// levels 1, 3 and 5, a player at level 3 gets the id of the third, even if the second is still
// locked.
int DataExhibitionHall::GetNextUnlockIndex() const {
    for (const CfgMarketblockTable& block : CfgMarketblock::Rows()) {
        if (block.NeedPlayerLevel > GetData<DataPlayer>()->GetMainCityLevel()) return block.Id;
    }
    return 0;
}

void DataExhibitionHall::GetUnlockStallList(std::vector<int>& stalls) {
    for (const int blockId : GetUnlockMarketBlock()) Append(stalls, CfgMarketblock::Get(blockId));
}

// Unlike GetNextUnlockIndex, this goes by the unlocked list and not by level: it takes the first
// row in table order that is still locked. The list stays as it was when no block is left.
void DataExhibitionHall::GetNextUnlockStallList(std::vector<int>& stalls) const {
    for (const CfgMarketblockTable& block : CfgMarketblock::Rows()) {
        if (IsMarketBlockUnlock(block.Id)) continue;
        Append(stalls, block);
        return;
    }
}

int DataExhibitionHall::GetUnlockStallNum() {
    std::vector<int> stalls;
    GetUnlockStallList(stalls);
    return static_cast<int>(stalls.size());
}

void DataExhibitionHall::UnlockNewMarketBlock(int blockId) {
    if (IsMarketBlockUnlock(blockId)) return;
    if (const CfgMarketblockTable* block = CfgMarketblock::TryFind(blockId)) {
        unlockedMarketBlock.push_back(blockId);
        // Level 1 is what marks a stall as unlocked, since GetStallLevel gives 0 for a stall
        // without an entry. It is set before the message, so a listener already finds the new
        // stalls.
        for (const int stallId : block->StallList) stallLevel[stallId] = 1;
        SendMessage(MarketBlockUnlockEvent{.unlockMarketID = blockId});
        MarlowSdkUtilsReporterCommon::marlow_game_MarketBlock(blockId);
        SetDirty();
    }
    if (AudioManager::Exists()) AudioManager::Instance()->PlaySound("Audio/UI/building_unlock03");
}

int DataExhibitionHall::GetMinUnlockStallLevel() const {
    // The start value is also the ceiling of the result, so 6 can mean either no stall or stalls
    // that are all at level 6. Levels 2 and 4 give 2.
    int lowest = kNoStallLevel;
    for (const auto& [stallId, level] : stallLevel) lowest = std::min(lowest, level);
    return lowest;
}

float DataExhibitionHall::GetStallRatioFromLevel(int level) const {
    return CfgStalllevel::Get(level).GoldBuff;
}

bool DataExhibitionHall::UpgradeStallLevel(int stallId) {
    // The row of the present level holds the price of leaving it, so it has to be read before the
    // level goes up. At level 2 with a price of 500, the stall goes to 3 and analytics gets 3 and
    // 500. A price below 1 marks the top level.
    const int price = CfgStalllevel::Get(GetStallLevel(stallId)).NeedGoldNum;
    if (price < 1) return false;
    const int level = ++stallLevel[stallId];
    SendMessage(ExhibitionBoothLevelUpEvent{.stallId = stallId});
    SendMessage(TaskEvent::UpgradeBooth{.boothLevel = level});
    SetDirty();
    MarlowSdkUtilsReporterCommon::marlow_game_stall(stallId, level, price, 0);
    return true;
}

int DataExhibitionHall::GetStallNpcNum() const {
    int customers = 0;
    for (const auto& [stallId, goods] : allStallItems) {
        // A sold-out stall keeps its key with an empty value, so both the value and its count are
        // tested. Stocked stalls with CustomerNum 2 and 3 beside an empty one give 5.
        if (goods && goods->ItemNum > 0) customers += CfgStalllevel::Get(GetStallLevel(stallId)).CustomerNum;
    }
    return customers;
}

// Goods and sales.

int DataExhibitionHall::GetAllStallItemCount() const {
    int count = 0;
    for (const auto& [stallId, goods] : allStallItems) count += goods ? goods->ItemNum : 0;
    return count;
}

void DataExhibitionHall::AddStallItem(int stallId, int itemId, int count) {
    // A reference into the map, so the assignments below change the stored goods. A stall seen for
    // the first time gets an empty entry here.
    std::optional<StallItemInfo>& goods = allStallItems[stallId];
    if (!goods) {
        goods = StallItemInfo{.ItemId = itemId, .ItemNum = count};
        ReportGoods(stallId, GoodsChange::PutOn, *goods);
    } else if (GetStallLevel(stallId) == 0) {
        return;
    } else if (goods->ItemId == itemId || goods->ItemNum == 0) {
        goods->ItemId = itemId;
        // The total is held to the limit of the stall's level: 8 in place plus 5 more with a
        // GoodsNum of 10 gives 10.
        goods->ItemNum = std::min(goods->ItemNum + count, CfgStalllevel::Get(GetStallLevel(stallId)).GoodsNum);
        ReportGoods(stallId, GoodsChange::PutOn, *goods);
    }
    SetDirty();
    SendMessage(ExhibitionBoothItemChangeEvent{.stallId = stallId, .bIncrease = true});
}

void DataExhibitionHall::RemoveStallItem(int stallId, std::string_view reason, std::string_view subReason) {
    // This is a copy, because the stored entry is emptied before the report below still needs the
    // id and the count.
    const std::optional<StallItemInfo> goods = GetStallItems(stallId);
    if (!goods) return;
    GetData<DataFishMarket>()->ReqStoreObjects({{goods->ItemId, goods->ItemNum}}, reason, subReason);
    allStallItems[stallId].reset();
    SetDirty();
    ReportGoods(stallId, GoodsChange::TakenOff, *goods);
    SendMessage(ExhibitionBoothItemChangeEvent{.stallId = stallId, .bIncrease = false});
}

// The price covers the whole sale, not one piece. Three goods with a Price of 100 and a ratio of
// 0.5 give 300, raised to 450; a given price of 200 gives 300 whatever the count.
int DataExhibitionHall::CostStallItem(int stallId, int& exp, int count, int price, bool addition) {
    exp = 0;
    const std::optional<int> itemId = TakeForSale(stallId, count);
    if (!itemId) return 0;
    const CfgObjectTable& item = CfgObject::Get(*itemId);
    // Both before the worker's experience, which may raise a level.
    const float coinRatio = GetStallCoinRatio(stallId, item.GoodsType);
    // The experience is raised whether or not `addition` is set, as that flag governs the coins
    // only.
    exp = Raised(count * item.Exp, GetStallExpRatio(stallId, item.GoodsType));

    int coins = price == kListPrice ? count * item.Price : price;
    // A theft ends up with 0 coins and skips this block: the goods are gone and the stall's change
    // is announced, but no coins, sale count, worker experience or task progress follow.
    if (coins != 0) {
        if (addition) coins = Raised(coins, coinRatio);
        stallCoins[stallId] += coins;
        // Counts sales and not goods, so selling three at once adds 1.
        ++stallCoinCount[stallId];
        if (const Ref<Worker> worker = WorkerManager::Instance()->GetWorkerByStallID(stallId))
            WorkerManager::Instance()->AddWorkerExp(worker->WorkerID, count * item.WorkerExp);
        Claim(ItemId::EXP, exp, kSaleReason, item.Id);
        SendMessage(TaskEvent::SellObject{.ObjectId = item.Id, .Num = count});
    }
    SendMessage(ExhibitionBoothItemChangeEvent{.stallId = stallId, .bIncrease = false});
    SetDirty();
    return coins;
}

int DataExhibitionHall::CostStallItemByGem(int stallId, int count, int price, bool addition) {
    const std::optional<int> itemId = TakeForSale(stallId, count);
    if (!itemId) return 0;
    const CfgObjectTable& item = CfgObject::Get(*itemId);
    int diamonds = price == kListPrice ? count * item.Diamond : price;
    // Only the stall's level raises diamonds; the worker and the museum have no part in it. Two
    // goods with a Diamond of 5 and a ratio of 0.5 give 10, raised to 15. A price of 0 stays 0 and
    // pays nothing.
    if (addition) diamonds = Raised(diamonds, GetStallGemRatio(stallId));
    if (diamonds != 0) {
        Claim(ItemId::DIAMOND, diamonds, "钻石购买摊位物品", stallId);
        SendMessage(TaskEvent::SellObject{.ObjectId = item.Id, .Num = count});
        Claim(ItemId::EXP, item.Exp, kSaleReason, item.Id);
    }
    SendMessage(ExhibitionBoothItemChangeEvent{.stallId = stallId, .bIncrease = false});
    SetDirty();
    return diamonds;
}

// All or nothing: with 3 in stock, a count of 4 changes nothing. The method works on a copy and
// writes it back, and leaves SetDirty and the message to its two callers.
std::optional<int> DataExhibitionHall::TakeForSale(int stallId, int count) {
    std::optional<StallItemInfo> goods = GetStallItems(stallId);
    if (!goods || goods->ItemNum < count) return std::nullopt;
    goods->ItemNum -= count;
    // Selling the last piece empties the entry, so the stall can take another kind of goods. The
    // copy keeps the id, which the report, with a count of 0, and the caller still need.
    allStallItems[stallId] = goods->ItemNum > 0 ? goods : std::nullopt;
    ReportGoods(stallId, GoodsChange::Sold, *goods);
    return goods->ItemId;
}

// For goods put on or sold, ItemNum is what the stall holds afterwards; for goods taken off, it is
// the amount removed.
void DataExhibitionHall::ReportGoods(int stallId, GoodsChange change, const StallItemInfo& goods) const {
    MarlowSdkUtilsReporterCommon::marlow_game_stallgoods(MarketManager::Instance()->GetStallBlockID(stallId),
                                                         static_cast<int>(change), goods.ItemId, goods.ItemNum);
}

// The shares are added up, not multiplied: 0.2 from the level, 0.1 and 0.05 from the worker and
// 0.15 from the museum make 0.5. A stall without a worker keeps the other two.
float DataExhibitionHall::GetStallCoinRatio(int stallId, int goodsType) const {
    float ratio = GetStallRatioFromLevel(GetStallLevel(stallId));
    if (const Ref<Worker> worker = WorkerManager::Instance()->GetWorkerByStallID(stallId)) {
        ratio += worker->GetAttributeCoinRatio();
        ratio += worker->GetSkillSellCoinIncrease(goodsType);
    }
    return ratio + ExhibitionManager::Instance()->GetAllMoneyBuff(goodsType);
}

// The stall's level adds nothing here, unlike in the coin ratio; without a worker only the
// museum's share remains.
float DataExhibitionHall::GetStallExpRatio(int stallId, int goodsType) const {
    const Ref<Worker> worker = WorkerManager::Instance()->GetWorkerByStallID(stallId);
    const float ratio = worker ? worker->GetAttributeExpRatio() + worker->GetSkillSellExpIncrease(goodsType) : 0;
    return ratio + ExhibitionManager::Instance()->GetAllEXPBuff(goodsType);
}

void DataExhibitionHall::CollectStallCoin(int stallId) {
    const int coins = GetStallCoin(stallId);
    if (coins <= 0) return;
    Claim(ItemId::COIN, coins, "收取摊位现金", stallId);
    stallCoins[stallId] = 0;
    stallCoinCount[stallId] = 0;
    // Carries the amount read at the start, because the stall's own counter is already 0.
    SendMessage(BoothCoinCollectEvent{.boothID = stallId, .coinNum = coins});
    SetDirty();
}

// The museum's stands.

bool DataExhibitionHall::AreaHaveUnlocked(int standId) const {
    return Contains(unlockedAreaID, standId);
}

bool DataExhibitionHall::AreaIsEffect(int standId) const {
    return !Contains(loseEfficacyAreaID, standId);
}

// Filters a copy, so the order of unlocking is kept and the saved list stays whole.
std::vector<int> DataExhibitionHall::GetEfficacyAreaID() const {
    std::vector<int> stands = unlockedAreaID;
    std::erase_if(stands, [this](int standId) { return !AreaIsEffect(standId); });
    return stands;
}

// Subtracts the sizes without comparing ids, so it agrees with GetEfficacyAreaID only while each
// lapsed stand is also unlocked and listed once: 5 unlocked and 2 lapsed give 3.
int DataExhibitionHall::GetEfficacyAreaNum() const {
    return static_cast<int>(std::ssize(unlockedAreaID) - std::ssize(loseEfficacyAreaID));
}

void DataExhibitionHall::UnlockNewArea(int standId) {
    // A stand that is already in the list stops here, so its unlock is announced and counted for
    // tasks only once.
    if (!AddOnce(unlockedAreaID, standId)) return;
    ExhibitionManager::Instance()->CheckStartLoseEfficacyCD();
    SendMessage(ExhibitionUnlockEvent{.unlockExhibitionID = standId});
    SendMessage(TaskEvent::UnlockExhibitionArea{.exhibitionID = standId});
    SetDirty();
}

// Adds the id without looking for it first. The caller passes an unlocked stand that has not
// lapsed yet, which GetEfficacyAreaNum relies on.
void DataExhibitionHall::AddLoseEfficacyArea(int standId) {
    loseEfficacyAreaID.push_back(standId);
    SetDirty();
}

void DataExhibitionHall::RemoveLoseEfficacyAreaID(int standId) {
    const auto found = std::ranges::find(loseEfficacyAreaID, standId);
    if (found != loseEfficacyAreaID.end()) loseEfficacyAreaID.erase(found);
    SetDirty();
}

void DataExhibitionHall::TouristPayMoney(int standId) {
    // Only the payment is counted; its worth is set by the exhibit's price when the coins are
    // collected.
    ++exhitionStandCoins[standId];
    SetDirty();
    SendMessage(TouristPayMoneyEvent{.areaID = standId});
}

void DataExhibitionHall::CollectExhibitionCoin(int standId) {
    const int payments = GetExhibitionStandCoin(standId);
    if (payments == 0) return;
    const CfgValuableitemTable* exhibit = CfgValuableitem::First(&CfgValuableitemTable::ExhibitionStandName, standId);
    // Four waiting payments at a Price of 50 give 200 coins, while the message below carries the
    // 4.
    Claim(ItemId::COIN, exhibit ? exhibit->Price * payments : 0, "收取展台现金", standId);
    SendMessage(ExhibitionStandCollectEvent{.exhibitionID = standId, .coinNum = payments});
    exhitionStandCoins[standId] = 0;
    SetDirty();
}

// The day's customers.

void DataExhibitionHall::AddDebateNpc(int count) {
    DebateNpcNumber += count;
    SetDirty();
}

void DataExhibitionHall::AddDebateGemNpc(int count) {
    DebateGemNpcNumber += count;
    SetDirty();
}

void DataExhibitionHall::AddThiefNpc(int count) {
    ThiefNpcNumber += count;
    SetDirty();
}

// DayFlag is not touched, so recording the new day is left to the caller.
void DataExhibitionHall::ResetNpcData() {
    DebateNpcNumber = 0;
    DebateGemNpcNumber = 0;
    ThiefNpcNumber = 0;
    SetDirty();
}

// Worked out from the level progress on each call. The present chapter counts too, and chapters
// without a row or a pass are left out: at chapter 3 with UnlockItem 11, 0 and 13, the result is
// 11 and 13.
std::vector<int> DataExhibitionHall::AllGainedRewardAndUnlockChapterItem() const {
    std::vector<int> passes;
    for (int chapterId = 1; chapterId <= GetData<DataLevel>()->ChapterId; ++chapterId) {
        const CfgChapterTable* chapter = CfgChapter::TryFind(chapterId);
        if (chapter && chapter->UnlockItem > 0) passes.push_back(chapter->UnlockItem);
    }
    return passes;
}

// Income by time.

void DataExhibitionHall::ClearOnlineTime() {
    onlineTimeAfterIncome = 0;
    SetDirty();
}

void DataExhibitionHall::ClearOfflineTime() {
    lastOfflineIncomeTime = DateTime::Min();
    SetDirty();
}

int DataExhibitionHall::GetOfflineTime() const {
    // The minimum date means no mark; without this test the span would run from that date and look
    // like an enormous absence.
    if (lastOfflineIncomeTime == DateTime::Min()) return 0;
    // A device clock that was set back makes the span negative, which counts as 0.
    return std::max(ToInt(GetAllOfflineTimeSpan().TotalMinutes()), 0);
}

int DataExhibitionHall::GetOfflineTimeUnderMaxTime() const {
    return std::min(Constants().OfflineMoneyFullTime, GetOfflineTime());
}

// Pays for the capped minutes beyond the starting time. With a cap of 480, a start of 10, a debuff
// of 0.5 and level 3, an absence of 600 minutes gives 470 * 0.5 * 3 = 705. An absence of 5 minutes
// would give a negative sum, so IsOfflineTimeEnough is the test to make first.
double DataExhibitionHall::GetOfflineIncome() const {
    const auto minutes = static_cast<float>(GetOfflineTimeUnderMaxTime() - Constants().OfflineStartTime);
    return Constants().OfflineMoneyDebuff * minutes * static_cast<float>(GetData<DataPlayer>()->GetMainCityLevel());
}

bool DataExhibitionHall::IsOfflineTimeEnough() const {
    // An absence of exactly the starting time is not enough, and its income would be 0.
    return Constants().OfflineStartTime < GetOfflineTime();
}

}  // namespace tide

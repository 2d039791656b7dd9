#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/save/data_base.h"
#include "platform/date_time.h"
#include "platform/ordered_map.h"

namespace tide {

class MarketNPC;
class Node;

/// The goods on one stall, which are all of one kind.
struct StallItemInfo {
    void Members(SavedMembers& saved);
    bool operator==(const StallItemInfo&) const = default;

    /// A `CfgObject` row.
    int ItemId = 0;
    int ItemNum = 0;
};

/// The saved state of the hall: the market's blocks and stalls with their goods and uncollected coins, the museum's
/// stands, the day's customer counters and the mark for offline income. It owns the arithmetic of a sale, and the
/// hall's messages are its members.
class DataExhibitionHall final : public DataBase {
public:
    enum class EOnlineIncomeStage { NormalTime, HintTime, FullTime };

    /// A stand was unlocked, has lapsed or was wiped.
    struct ExhibitionUnlockEvent {
        int unlockExhibitionID = 0;
    };
    struct ExhibitionRewardCoin {
        /// Where the coins fly from.
        Ref<Node> tran;
        int RewardNum = 0;
    };
    struct MarketBlockUnlockEvent {
        int unlockMarketID = 0;
    };
    struct CreateNPCEvent {
        std::shared_ptr<MarketNPC> marketNPC;
    };
    struct MarketNPCDeleteEvent {
        std::shared_ptr<MarketNPC> marketNpc;
    };
    struct MarketThiefStealEvent {};
    struct ExhibitionBoothItemChangeEvent {
        int stallId = 0;
        bool bIncrease = false;
    };
    struct ExhibitionBoothLevelUpEvent {
        int stallId = 0;
    };
    struct ExhibitionBoothCheckExhibitGoodsAgainGuide {};
    /// These customers' bargains have failed for want of goods or of a worker.
    struct MarketNPCDebateStateChangeEvent {
        std::vector<std::shared_ptr<MarketNPC>> marketNPCs;
    };
    struct MarketNPCEnterDebateEvent {
        std::shared_ptr<MarketNPC> marketnpc;
    };
    struct TouristPayMoneyEvent {
        int areaID = 0;
    };
    struct FocusOnEvent {
        int areaID = 0;
    };
    struct WipeStandEvent {
        int areaID = 0;
    };
    /// The popup that announces the museum has closed.
    struct ExhibitionAreaUnlockEvent {};
    struct BoothCoinCollectEvent {
        int boothID = 0;
        int coinNum = 0;
    };
    struct ExhibitionStandCollectEvent {
        int exhibitionID = 0;
        /// The number of payments, not their worth.
        int coinNum = 0;
    };

    /// As the price of a sale: what the goods' row says.
    static constexpr int kListPrice = -1;
    /// What `GetMinUnlockStallLevel` gives without a stall.
    static constexpr int kNoStallLevel = 6;

    std::string_view GetStorageKey() const override { return "STORAGE_DATA_ExhibitionHall"; }
    void Save() { SaveLocal(); }
    /// For developers: forgets the stands, the online time and the offline mark.
    void Clear();

    // Blocks and stalls.

    /// In ascending order.
    const std::vector<int>& GetUnlockMarketBlock();
    bool IsMarketBlockUnlock(int blockId) const;
    /// The first block that needs a higher player level, or 0.
    int GetNextUnlockIndex() const;
    /// These two append to the list.
    void GetUnlockStallList(std::vector<int>& stalls);
    void GetNextUnlockStallList(std::vector<int>& stalls) const;
    int GetUnlockStallNum();
    /// The caller has paid. A block that is unlocked already stays as it is.
    void UnlockNewMarketBlock(int blockId);

    const OrderedMap<int, int>& getAllStallLevel() const { return stallLevel; }
    /// 0 while the stall is locked.
    int GetStallLevel(int stallId) const { return stallLevel.GetOr(stallId); }
    int GetMinUnlockStallLevel() const;
    float GetStallRatioFromLevel(int level) const;
    float GetStallGemRatio(int stallId) const { return GetStallRatioFromLevel(GetStallLevel(stallId)); }
    /// The caller pays. False at the top level.
    bool UpgradeStallLevel(int stallId);
    /// The customers that the stalls with goods add to the market's limit.
    int GetStallNpcNum() const;

    // Goods and sales.

    std::optional<StallItemInfo> GetStallItems(int stallId) const { return allStallItems.GetOr(stallId); }
    int GetAllStallItemCount() const;
    /// The caller has taken the goods from the warehouse, and has capped their count for an empty stall.
    void AddStallItem(int stallId, int itemId, int count);
    /// Returns the stall's goods to the warehouse.
    void RemoveStallItem(int stallId, std::string_view reason, std::string_view subReason = {});
    /// Sells `count` goods for `price` in all, raised by the stall's ratio if `addition`. Gives the coins, which wait
    /// at the stall, and the player's experience; both are 0 when the stock is short. A price of 0 is a theft.
    int CostStallItem(int stallId, int& exp, int count = 1, int price = kListPrice, bool addition = true);
    /// The same for diamonds, which are paid at once.
    int CostStallItemByGem(int stallId, int count, int price = kListPrice, bool addition = true);
    /// The bonus fractions of the stall's level, its worker and the museum.
    float GetStallCoinRatio(int stallId, int goodsType) const;
    float GetStallExpRatio(int stallId, int goodsType) const;

    int GetStallCoin(int stallId) const { return stallCoins.GetOr(stallId); }
    /// The paying sales since the last collection.
    int GetStallCoinCount(int stallId) const { return stallCoinCount.GetOr(stallId); }
    void CollectStallCoin(int stallId);

    // The museum's stands.

    bool AreaHaveUnlocked(int standId) const;
    /// Not lapsed, which a locked stand never is.
    bool AreaIsEffect(int standId) const;
    /// The unlocked stands that have not lapsed.
    std::vector<int> GetEfficacyAreaID() const;
    int GetEfficacyAreaNum() const;
    void UnlockNewArea(int standId);
    void AddLoseEfficacyArea(int standId);
    void RemoveLoseEfficacyAreaID(int standId);
    void TouristPayMoney(int standId);
    /// The number of payments that wait there.
    int GetExhibitionStandCoin(int standId) const { return exhitionStandCoins.GetOr(standId); }
    void CollectExhibitionCoin(int standId);

    // The day's customers.

    void AddDebateNpc(int count);
    void AddDebateGemNpc(int count);
    void AddThiefNpc(int count);
    void ResetNpcData();

    /// The passes of the chapters reached so far.
    std::vector<int> AllGainedRewardAndUnlockChapterItem() const;

    // Income by time. The piggy bank counts the time online but earns nothing from it.

    void AddOnlineTime(float seconds) { onlineTimeAfterIncome += seconds; }
    void ClearOnlineTime();
    float GetOnlineIncome() const { return 0; }
    EOnlineIncomeStage OnlineIncomeStage() const { return EOnlineIncomeStage::NormalTime; }

    void SetOfflineTime() { lastOfflineIncomeTime = DateTime::Now(); }
    /// Removes the mark, so that no later start offers it again.
    void ClearOfflineTime();
    /// Whole minutes since the mark.
    int GetOfflineTime() const;
    TimeSpan GetAllOfflineTimeSpan() const { return DateTime::Now() - lastOfflineIncomeTime; }
    int GetOfflineTimeUnderMaxTime() const;
    double GetOfflineIncome() const;
    bool IsOfflineTimeEnough() const;
    bool IsGainOffline() const { return isGainOffline; }

    /// In the order unlocked, and those of them that have lapsed.
    std::vector<int> unlockedAreaID;
    std::vector<int> loseEfficacyAreaID;
    float onlineTimeAfterIncome = 0;
    /// When the game was last left; the minimum date for no mark.
    DateTime lastOfflineIncomeTime;
    /// Today's bargains that ended in a trade, those of them for diamonds, and the thieves who have left.
    int DebateNpcNumber = 0;
    int DebateGemNpcNumber = 0;
    int ThiefNpcNumber = 0;
    /// Their day, as yyyymmdd.
    int DayFlag = 0;
    /// Not saved: the present mark has been dealt with.
    bool isGainOffline = false;

private:
    /// What analytics is told of a stall's goods.
    enum class GoodsChange { PutOn = 0, TakenOff = 1, Sold = 2 };

    void Members(SavedMembers& saved) override;
    /// Takes goods off the stall for a sale and gives their id, or nothing when there are too few.
    std::optional<int> TakeForSale(int stallId, int count);
    void ReportGoods(int stallId, GoodsChange change, const StallItemInfo& goods) const;

    std::vector<int> unlockedMarketBlock;
    OrderedMap<int, int> stallLevel;
    OrderedMap<int, std::optional<StallItemInfo>> allStallItems;
    OrderedMap<int, int> stallCoins;
    OrderedMap<int, int> stallCoinCount;
    OrderedMap<int, int> exhitionStandCoins;
    // Part of the stored form, and otherwise unused.
    int lastNPCTime = 0;
    int queueNpc = 0;
};

}  // namespace tide

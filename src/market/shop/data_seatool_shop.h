#pragma once

#include <string_view>
#include <vector>

#include "data/save/data_base.h"
#include "framework/time/timer.h"
#include "platform/ordered_map.h"

namespace tide {

/// What a tool strengthens: the `LogicID` of its row.
enum class ShopItemLogic { SearchBeach = 1001, PumpWater, Energy, FishMarket, Collection };

/// The `Buytype` of a tool's row.
enum class ShopBuyType { Video = 0, Coins = 1, NotSold = 2 };

/// The `LimitType` of a tool's row.
enum class ShopLimitType {
    /// In force for a while after each start, with a daily allowance of starts.
    Timed = 0,
    /// Owned once its allowance is used up.
    Permanent = 1,
};

/// The state of one tool.
struct SeaToolItemInfo {
    void Members(SavedMembers& saved);

    /// Its `CfgShopitem` row.
    int objectId = 0;
    int remainBuyTimes = 0;
    /// 0 when it never started.
    int startEffectTime = 0;
};

/// The saved state of the shop's tools, and the buffs of those in force. It has no states until the shop first opens.
class DataSeatoolShop final : public DataBase {
public:
    static constexpr int kItemsPerPage = 9;

    std::string_view GetStorageKey() const override { return "STORAGE_DATA_SeatoolShop"; }
    void OnCreate() override;
    void OnUpdate() override;

    /// Gives every tool a state that has none. False when the table is empty.
    bool loadShopItems();
    /// Fills `list_seaToolItemSortID`: what can be bought or is in force, then what is owned, then what is used up.
    void resortDisplayShopItems();
    int getMaxPageCount() const;

    /// The value as the tools in force raise it.
    float GetShopLogicValue(float baseValue, ShopItemLogic logic) const;
    /// Whether the tool's time is running.
    bool isObjectValid(int objectID) const;
    /// The seconds left of a running tool of that logic, or -1.
    int getRemainEffectiveTimes(ShopItemLogic logicType) const;

    /// Whether the collection book is still below the level that the tool needs.
    static bool IsLocked(int objectID);
    /// Whether the tool is on sale, unlocked, not running and has allowance left. The price is not looked at.
    bool CanBuy(int objectID) const;
    /// Takes the coins or plays the video, then grants the tool and sends `MSG_BuySeaTools`.
    void Buy(int objectID);

    void refreshLastBuyTime();
    /// Refills the timed tools' allowances, unless something was bought today.
    void InitTimes();

    OrderedMap<int, SeaToolItemInfo> dic_seaToolItemInfo;
    int LastBuyTime = 0;
    int maxLastBuyTime = 0;
    /// Not saved.
    std::vector<int> list_seaToolItemSortID;

private:
    void Members(SavedMembers& saved) override;
    void OnRead() override;
    void OnNewDay();
    void Grant(int objectID);

    Timer m_expiryTimer = Timer::CreatePepeatTimer(0, 0.5f);
};

}  // namespace tide

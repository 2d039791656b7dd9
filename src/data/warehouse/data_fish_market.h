#pragma once

#include <string_view>

#include "data/save/data_base.h"
#include "platform/ordered_map.h"

namespace tide {

/// The saved warehouse. Goods are counted by their group, so the sizes and variants of one seafood share a count. It
/// has no capacity. The reasons go to analytics.
class DataFishMarket final : public DataBase {
public:
    /// Sent after every change.
    struct StoredItemChanged {};

    std::string_view GetStorageKey() const override { return "STORAGE_DATA_FishMarket"; }

    /// Ignores a count of 0 or less. Both forms skip an object that has no row.
    void ReqStoreObjects(int objectId, int itemNum, std::string_view reason, std::string_view subReason = {},
                         std::string_view subReason2 = {});
    /// Takes object id to count, and adds counts of any sign.
    void ReqStoreObjects(const OrderedMap<int, int>& objectIds, std::string_view reason,
                         std::string_view subReason = {}, std::string_view subReason2 = {});
    /// Does nothing when fewer are stored: callers check first.
    void ReqCostObjectGroup(int groupId, int num, std::string_view reason, std::string_view subReason = {},
                            std::string_view subReason2 = {});

    const OrderedMap<int, int>& GetStoreItems() const { return StoreItems; }
    int GetStoreGroupNum(int groupId) const { return StoreItems.GetOr(groupId); }
    /// The count of the object's whole group.
    int GetStoreItemNum(int objectId) const;
    int GetStoreCount() const;
    bool IsHouseFull() const { return false; }

    /// Group id to count.
    OrderedMap<int, int> StoreItems;

private:
    void Members(SavedMembers& saved) override { saved("StoreItems", StoreItems); }
};

}  // namespace tide

/*
 * Adds goods to the stored counts by object and takes them out by group. An object id is looked up
 * in `CfgObject` for its group, and the count is kept under that group. A change updates
 * `StoreItems`, goes to analytics as a flow entry, sends `StoredItemChanged` and marks the record
 * dirty, so that `DataManager` writes it.
 */
#include "data/warehouse/data_fish_market.h"

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "data/config/object_tables.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/core/maths.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"

namespace tide {
namespace {

enum class Flow { Taken = 0, Stored = 1 };

std::string FlowEntry(const CfgObjectTable& object, int id, int count) {
    // Object 12 named Crab, 3 times, gives "Crab@12@3;". The closing semicolon lets entries be
    // strung together in one report.
    return fmt::format("{}@{}@{};", std::string(object.Name), id, count);
}

void ReportFlow(const std::string& entries, Flow flow, std::string_view reason, std::string_view subReason) {
    constexpr int kGoodsItemType = 2;
    MarlowSdkUtilsReporterCommon::marlow_game_itemflow(kGoodsItemType, entries, static_cast<int>(flow), reason,
                                                       subReason);
}

}  // namespace

// Place 2 comes after the runtime and player records, so `DataRuntime` is created before this one.
TIDE_RECORD(DataFishMarket, 2);

void DataFishMarket::ReqStoreObjects(int objectId, int itemNum, std::string_view reason, std::string_view subReason,
                                     std::string_view) {
    if (itemNum <= 0) return;
    const CfgObjectTable* object = CfgObject::Find(objectId);
    if (!object) return;
    StoreItems[object->Group] += itemNum;
    ReportFlow(FlowEntry(*object, objectId, itemNum), Flow::Stored, reason, subReason);
    SendMessage(StoredItemChanged{});
    SetDirty();
}

void DataFishMarket::ReqStoreObjects(const OrderedMap<int, int>& objectIds, std::string_view reason,
                                     std::string_view subReason, std::string_view) {
    std::string entries;
    for (const auto& [objectId, count] : objectIds) {
        const CfgObjectTable* object = CfgObject::Find(objectId);
        if (!object) continue;
        // A count of 0 adds no empty group, yet still goes into the report.
        if (count != 0) StoreItems[object->Group] += count;
        entries += FlowEntry(*object, objectId, count);
        SendMessage(StoredItemChanged{});
    }
    // Still empty when no object had a row, and then nothing was changed.
    if (entries.empty()) return;
    ReportFlow(entries, Flow::Stored, reason, subReason);
    SetDirty();
}

void DataFishMarket::ReqCostObjectGroup(int groupId, int num, std::string_view reason, std::string_view subReason,
                                        std::string_view) {
    const int firstObjectId = GetData<DataRuntime>()->GetFirstObjectId(groupId);
    // Without a first object there is no name to report, and too few goods leave everything as it
    // is; nothing is taken in part.
    if (firstObjectId == 0 || GetStoreGroupNum(groupId) < num) return;
    StoreItems[groupId] -= num;
    // Taking 5 of 5 removes the group from the saved map instead of keeping it at 0.
    if (StoreItems[groupId] == 0) StoreItems.erase(groupId);
    ReportFlow(FlowEntry(CfgObject::Get(firstObjectId), groupId, num), Flow::Taken, reason, subReason);
    SendMessage(StoredItemChanged{});
    SetDirty();
}

int DataFishMarket::GetStoreItemNum(int objectId) const {
    const CfgObjectTable* object = CfgObject::Find(objectId);
    return object ? GetStoreGroupNum(object->Group) : 0;
}

int DataFishMarket::GetStoreCount() const {
    // Summed in 64 bits, as several large counts could overflow an int.
    std::int64_t sum = 0;
    for (const auto& [groupId, count] : StoreItems) sum += count;
    return ToInt(sum);
}

}  // namespace tide

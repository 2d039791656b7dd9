#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/config/cell.h"

namespace tide {

/// The kind of a reward, which says what its `ItemId` names.
enum class ItemType {
    None = 0,
    Res = 1,             ///< Coins, energy, experience or diamonds.
    EXP = 2,             ///< An item of worker experience.
    WorkerFragment = 3,  ///< An item.
    Worker = 4,          ///< A card item, whose `SubType` is the worker.
    Object = 5,          ///< A `CfgObject` row.
    Group = 6,           ///< A goods group: shown, never granted.
};

/// The items that the code knows by id.
namespace ItemId {
constexpr int COIN = 1001;
constexpr int ENERGY = 1002;
constexpr int EXP = 1003;
constexpr int DIAMOND = 1004;
constexpr int WorkerEXP1 = 2001;
constexpr int WorkerEXP2 = 2002;
constexpr int WorkerEXP3 = 2003;
}  // namespace ItemId

/// Reads a kind by its name ("Res") or its number.
std::optional<ItemType> ParseItemType(std::string_view text);

/// Something handed to the player. In a table it is written "Res_1001_500", and a list is joined by ";". An empty list
/// cell reads as one reward of kind `None`.
struct Reward {
    tide::ItemType ItemType = tide::ItemType::None;
    int ItemId = 0;
    int Num = 0;

    bool operator==(const Reward&) const = default;

    static Reward ParseStr(std::string_view text);
    static Reward Parse(ByteBuffer& buffer);
    static std::vector<Reward> ParseList(ByteBuffer& buffer);
};

const CellType& CellOf(Reward*);
const CellType& CellOf(std::vector<Reward>*);

}  // namespace tide

/*
 * Parses rewards from table text, singly or as a list, and supplies the cell types for both. A
 * single cell goes through Parse to ParseStr, a list through ReadCompositeList.
 */
#include "data/config/reward.h"

#include <algorithm>
#include <array>

#include "framework/config/composite_cell.h"

namespace tide {

std::optional<ItemType> ParseItemType(std::string_view text) {
    // A name's position is its enum value, so the order must follow ItemType: "Worker" at index 4
    // gives ItemType::Worker.
    static constexpr std::array<std::string_view, 7> kNames = {"None",   "Res",    "EXP",  "WorkerFragment",
                                                               "Worker", "Object", "Group"};
    if (const auto named = std::ranges::find(kNames, Trim(text)); named != kNames.end()) {
        return static_cast<ItemType>(named - kNames.begin());
    }
    if (const auto number = ParseNumber<int>(text)) return static_cast<ItemType>(*number);
    return std::nullopt;
}

// A kind that cannot be read becomes None, while the id and the count are still taken from the
// other two pieces.
Reward Reward::ParseStr(std::string_view text) {
    const CompositeCell cell(text);
    return {ParseItemType(cell.Piece(0)).value_or(tide::ItemType::None), cell.Number<int>(1), cell.Number<int>(2)};
}

Reward Reward::Parse(ByteBuffer& buffer) {
    return ParseStr(buffer.ReadUTF());
}

std::vector<Reward> Reward::ParseList(ByteBuffer& buffer) {
    return ReadCompositeList<Reward>(buffer);
}

// The pointer only selects the overload by its type; it is never read.
const CellType& CellOf(Reward*) {
    static constexpr CellType kCell = MakeCellType<&Reward::Parse>(CellKind::Reward);
    return kCell;
}

const CellType& CellOf(std::vector<Reward>*) {
    static constexpr CellType kCell = MakeCellType<&Reward::ParseList>(CellKind::RewardList);
    return kCell;
}

}  // namespace tide

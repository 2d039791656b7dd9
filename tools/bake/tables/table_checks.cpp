/*
 * Walks the cells of all tables, past the id column, and holds each to the rules of its column.
 * Texts and asset paths go to the oven as the walk meets them, while references and rewards are
 * looked up among the values of the table they name. Those lookups give a fault as text, empty
 * when there is none, and CheckCell puts it down to the cell. The values of a target are gathered
 * once and kept, so the tables must hold their rows before Run starts.
 */
#include "bake/tables/table_checks.h"

#include <fmt/format.h>

#include "bake/oven.h"
#include "data/config/reward.h"
#include "platform/parse.h"

namespace tide {
namespace {

bool HoldsText(CellKind kind) {
    return kind == CellKind::Text || kind == CellKind::TextList || kind == CellKind::LocalisedText;
}

}  // namespace

void TableChecks::Run() {
    for (const auto& [name, table] : m_tables) {
        for (const SourceRow& row : table.Rows()) {
            for (std::size_t column = 1; column < row.size(); ++column) CheckCell(table, row, column);
        }
    }
}

void TableChecks::CheckCell(const TableSource& table, const SourceRow& row, std::size_t column) {
    const CellKind kind = table.Schema().columns[column].type->kind;
    const ColumnRules& rules = table.Schema().columns[column].rules;
    const SourceCell& cell = row[column];
    // Empty faults are dropped here, so the results of the FaultOf methods can be passed straight
    // on.
    const auto blame = [&](const std::string& fault) {
        if (!fault.empty()) table.Blame(row, column, fault);
    };

    // The cell goes to the oven whole, even when it is a list.
    if (HoldsText(kind) && !cell.text.empty()) m_oven.AddText(cell.text, cell.place);

    const std::vector<std::string_view> items = ListItems(cell.text);
    if (std::ssize(items) < rules.minItems) blame(fmt::format("needs {} items", rules.minItems));
    for (const std::string_view item : items) {
        if (rules.refers) blame(FaultOfReference(rules.refers, ParseNumber<int>(item).value_or(0)));
        if (rules.asset) m_oven.Require({rules.asset + std::string(item), cell.place});
        if (kind == CellKind::Reward || kind == CellKind::RewardList) blame(FaultOfReward(item));
    }
}

std::string TableChecks::FaultOfReference(std::string_view target, int value) {
    // 0 and -1 stand for "none".
    if (value <= 0) return {};
    auto known = m_values.find(target);
    if (known == m_values.end()) known = m_values.emplace(target, ValuesOf(target)).first;
    return known->second.contains(value) ? "" : fmt::format("there is no {} {}", target, value);
}

std::string TableChecks::FaultOfReward(std::string_view text) {
    const Reward reward = Reward::ParseStr(text);
    switch (reward.ItemType) {
        case ItemType::Res:
            // Resources are held to a range of ids, both ends allowed, and not to a table.
            if (reward.ItemId >= ItemId::COIN && reward.ItemId <= ItemId::DIAMOND) return {};
            return fmt::format("{} is not coins, energy, experience or diamonds", reward.ItemId);
        case ItemType::EXP:
        case ItemType::WorkerFragment:
        case ItemType::Worker: return FaultOfReference("Item", reward.ItemId);
        case ItemType::Object: return FaultOfReference("Object", reward.ItemId);
        case ItemType::Group: return FaultOfReference("Object.Group", reward.ItemId);
        case ItemType::None: break;
    }
    return {};
}

std::set<int> TableChecks::ValuesOf(std::string_view target) const {
    // "Item" gives one name and reads column 0, the id; "Object.Group" reads the column Group of
    // the table Object.
    const std::vector<std::string_view> names = Split(target, '.');
    const auto table = m_tables.find(names[0]);
    const auto column = table == m_tables.end() ? std::nullopt
                        : names.size() > 1      ? table->second.FindColumn(names[1])
                                                : 0;
    // This also guards the loop below: column is empty when the table is missing. It throws
    // instead of blaming a cell, because the target comes from the schema.
    if (!column) throw std::logic_error(fmt::format("a column refers to \"{}\", which does not exist", target));

    std::set<int> values;
    for (const SourceRow& row : table->second.Rows()) values.insert(ParseNumber<int>(row[*column].text).value_or(0));
    return values;
}

}  // namespace tide

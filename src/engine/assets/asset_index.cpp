/*
 * Keeps the index as text and as a lookup table, both grown by `Add`. `Read` replays each line
 * through `Add`, so the two forms stay in step.
 */
#include "engine/assets/asset_index.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/parse.h"

namespace tide {

AssetIndex AssetIndex::Read(std::string_view text) {
    AssetIndex index;
    for (const std::string_view line : Split(text, '\n')) {
        if (line.empty()) continue;
        const std::vector<std::string_view> cells = Split(line, '\t');
        // The file and offset must both be there, or `cells.begin() + 2` would pass the end.
        // "a.bundle", "128", "UI/x" gives offset 128 and one location.
        const auto offset = cells.size() >= 2 ? ParseNumber<std::uint64_t>(cells[1]) : std::nullopt;
        if (!offset) throw std::runtime_error("the asset index is damaged");
        index.Add({std::string(cells[0]), *offset}, {cells.begin() + 2, cells.end()});
    }
    return index;
}

void AssetIndex::Add(Shelf shelf, const std::vector<std::string_view>& locations) {
    m_text += fmt::format("{}\t{}", shelf.file, shelf.offset);
    for (const std::string_view location : locations) {
        m_text.append("\t").append(location);
        // The size before `push_back` is the position this shelf is about to get. A location
        // listed twice keeps its first shelf.
        m_shelfOfLocation.emplace(location, m_shelves.size());
    }
    m_text += '\n';
    m_shelves.push_back(std::move(shelf));
}

const AssetIndex::Shelf* AssetIndex::Find(const std::string& location) const {
    const auto found = m_shelfOfLocation.find(location);
    return found == m_shelfOfLocation.end() ? nullptr : &m_shelves[found->second];
}

}  // namespace tide

#include "bake/tables/source/csv.h"

#include <optional>

#include "platform/parse.h"

namespace tide {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineMark = "#line ";

/// Takes a quoted cell off the front of `rest`, up to the comma or the end of the line that must follow it.
std::optional<std::string> TakeQuoted(std::string_view& rest) {
    std::string cell;
    while (true) {
        const std::size_t quote = rest.find('"', 1);
        if (quote == rest.npos) return std::nullopt;
        cell += rest.substr(1, quote - 1);
        rest.remove_prefix(quote + 1);
        if (!rest.starts_with('"')) break;
        cell += '"';
    }
    rest = Trim(rest);
    if (!rest.empty() && rest.front() != ',') return std::nullopt;
    return cell;
}

std::string TakePlain(std::string_view& rest) {
    const std::string_view cell = rest.substr(0, rest.find(','));
    rest.remove_prefix(cell.size());
    return std::string(Trim(cell));
}

std::optional<std::vector<std::string>> SplitCells(std::string_view rest) {
    std::vector<std::string> cells;
    while (true) {
        rest = Trim(rest);
        const std::optional<std::string> cell = rest.starts_with('"') ? TakeQuoted(rest) : TakePlain(rest);
        if (!cell) return std::nullopt;
        cells.push_back(*cell);
        if (rest.empty()) return cells;
        rest.remove_prefix(1);
    }
}

}  // namespace

std::vector<CsvLine> ReadCsv(const std::string& file, std::string_view text, const FaultHandler& report) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    std::vector<CsvLine> lines;
    Place place{file, 0};
    for (std::string_view line : Split(text, '\n')) {
        ++place.line;
        line = Trim(line);
        // A generated file gives the line of its own source that the next row comes from.
        if (line.starts_with(kLineMark)) {
            if (const auto number = ParseNumber<int>(line.substr(kLineMark.size()))) place.line = *number - 1;
            continue;
        }
        if (line.empty() || line.starts_with('#')) continue;
        if (auto cells = SplitCells(line)) {
            lines.push_back({place, std::move(*cells)});
        } else {
            report(place, "a quoted cell must end with a quote before the next comma");
        }
    }
    return lines;
}

}  // namespace tide

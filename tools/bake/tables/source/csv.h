#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/mistake.h"

namespace tide {

/// Takes one fault of a table's source. Reading goes on if it returns.
using FaultHandler = std::function<void(const Place& place, const std::string& cause)>;

struct CsvLine {
    Place place;
    std::vector<std::string> cells;
};

/// The lines of comma-separated text, without blank lines and those that start with "#". Cells are trimmed, unless they
/// stand in double quotes; there a comma is text and "" is one quote. A cell never spans lines. A generated file may
/// say "#line N": the line after it is then reported as line N of the file's path.
std::vector<CsvLine> ReadCsv(const std::string& file, std::string_view text, const FaultHandler& report);

}  // namespace tide

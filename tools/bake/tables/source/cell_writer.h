#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/config/cell.h"

namespace tide {

/// Gives the key under which a localised cell's text is stored.
using TextKeeper = std::function<int(const std::string& text)>;

/// The trimmed items of a list cell; none for an empty cell.
std::vector<std::string_view> ListItems(std::string_view cell);

/// Writes a cell from its source text. Unlike the game's reader it forgives nothing: it throws `std::invalid_argument`
/// where the reader would quietly see 0.
void WriteCell(ByteBuffer& buffer, CellKind kind, std::string_view text, const TextKeeper& keepText);

}  // namespace tide

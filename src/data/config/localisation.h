#pragma once

#include <string>
#include <string_view>

#include "framework/config/cell.h"

namespace tide {

/// The `Id` of an interface text: a 32-bit hash over the UTF-16 units of its key.
int LanguageHash(std::string_view key);

namespace LANG {
/// The text of a localised cell; empty, with a warning, for an unknown key.
std::string Convert(int key);
}  // namespace LANG

namespace UILocalization {
/// The interface text of this key; the key itself, with a warning, when it has none.
std::string GetLanguage(std::string_view key);
}  // namespace UILocalization

/// Stored as the int key of a text, read as that text.
extern const CellType kLocalisedCell;
/// Stored as a language key, read as its hash.
extern const CellType kLanguageKeyCell;

}  // namespace tide

#define TIDE_LOCALISED_COLUMN(Name) TIDE_COLUMN_OF(std::string, Name, kLocalisedCell)

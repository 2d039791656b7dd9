/*
 * Keeps the one list of source kinds that registration fills, and gives out sorted copies of it.
 */
#include "bake/source_kind.h"

#include <algorithm>
#include <string_view>

namespace tide {
namespace {

// Filled before `main` and never changed after.
std::vector<SourceKindEntry>& Entries() {
    // Local to the function, so it is built on first use, whichever file registers first.
    static std::vector<SourceKindEntry> entries;
    return entries;
}

}  // namespace

std::vector<SourceKindEntry> SourceKindEntry::All() {
    std::vector<SourceKindEntry> entries = Entries();
    std::ranges::sort(entries, {}, [](const auto& e) { return std::pair(e.stage, std::string_view(e.name)); });
    return entries;
}

bool SourceKindEntry::Register(SourceKindEntry entry) {
    Entries().push_back(entry);
    return true;
}

}  // namespace tide

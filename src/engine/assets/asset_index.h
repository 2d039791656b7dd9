#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tide {

/// The file, in the content folder, of the bundle with the index and the font.
constexpr std::string_view kBuiltInBundleFile = "BuiltIn.bundle";
/// The index's path within that bundle.
constexpr std::string_view kAssetIndexPath = "AssetIndex.bytes";
/// "Model/crab#shell" is a sub-asset of "Model/crab".
constexpr char kSubAssetMark = '#';

/// Tells which bundle file holds a location. It lets the engine load built-in resources and follow the references
/// inside templates on its own, before or without the game's asset system.
class AssetIndex {
public:
    struct Shelf {
        std::string file;
        std::uint64_t offset = 0;
    };

    /// Reads what `Write` gave. Throws for anything else.
    static AssetIndex Read(std::string_view text);
    /// One line for each bundle: its file, its offset and its locations, between tabs.
    const std::string& Write() const { return m_text; }

    void Add(Shelf shelf, const std::vector<std::string_view>& locations);
    /// Null for an unknown location.
    const Shelf* Find(const std::string& location) const;

private:
    std::string m_text;
    std::vector<Shelf> m_shelves;
    std::unordered_map<std::string, std::size_t> m_shelfOfLocation;
};

}  // namespace tide

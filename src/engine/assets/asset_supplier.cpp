/*
 * Finds the asset or bytes at a location, from the newest living supplier if there is one, else
 * from the bundles. Both loading functions share `g_library`, which holds the supplier and the
 * index of the current content folder. `Find` renews that index when the folder changes, then
 * names the bundle file, the offset and the asset's name within it.
 */
#include "engine/assets/asset_supplier.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/archive.h"
#include "engine/assets/asset_index.h"
#include "engine/assets/bundle.h"
#include "engine/assets/byte_source.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/slot.h"

namespace tide {
namespace {

struct Library {
    AssetSupplier* supplier = nullptr;
    /// The content folder that the index is of.
    std::filesystem::path folder;
    AssetIndex index;
};

Slot<Library> g_library;

// A failure gives an empty index, in which every location is unknown, so lookups return null
// instead of throwing.
AssetIndex ReadIndex(const std::filesystem::path& file) {
    try {
        const Archive builtIn(file, 0);
        const auto entry = std::ranges::find(builtIn.Paths(), kAssetIndexPath);
        if (entry == builtIn.Paths().end()) throw std::runtime_error("it has no index");
        return AssetIndex::Read(builtIn.Read(entry - builtIn.Paths().begin()));
    } catch (const std::exception& error) {
        Log::Warning("Cannot read the bundle {}: {}", file.string(), error.what());
        return {};
    }
}

/// Where the bundles keep an asset.
struct Place {
    // Null for an unknown location. It points into the library's index, so it holds only until the
    // index is replaced.
    const AssetIndex::Shelf* shelf = nullptr;
    std::filesystem::path file;
    // A view of the caller's location, not a copy.
    std::string_view name;
};

Place Find(Library& library, std::string_view location) {
    if (library.folder.native() != Files::ContentFolder().native()) {
        // Noted before the index is read, so a failed read is not repeated, with its warning, at
        // every lookup in the same folder.
        library.folder = Files::ContentFolder();
        library.index = ReadIndex(library.folder / kBuiltInBundleFile);
    }
    const AssetIndex::Shelf* shelf = library.index.Find(std::string(location));
    if (!shelf) return {};
    // "UIPanel/UITips" gives "UITips". Without a "/", `rfind` gives `npos`, which plus 1 wraps to
    // 0 and keeps the whole text.
    return {shelf, library.folder / shelf->file, location.substr(location.rfind('/') + 1)};
}

}  // namespace

// Suppliers form a stack linked through `m_outer`, so they must be destroyed in the reverse order
// of their making.
AssetSupplier::AssetSupplier() : m_outer(std::exchange(g_library->supplier, this)) {}

AssetSupplier::~AssetSupplier() {
    if (Library* library = g_library.Peek()) library->supplier = m_outer;
}

Asset<AssetBase> LoadAssetAt(std::string_view location) {
    Library& library = *g_library;
    if (library.supplier) return library.supplier->Supply(location);
    const Place place = Find(library, location);
    if (!place.shelf) return nullptr;
    // Asked first, so that an asset still held is found without opening its bundle's file again.
    if (Asset<AssetBase> loaded = Bundle::FindLoaded(place.file, place.shelf->offset, place.name)) return loaded;
    const std::shared_ptr<Bundle> bundle = Bundle::Open(place.file, place.shelf->offset);
    return bundle ? bundle->Load(place.name) : nullptr;
}

std::shared_ptr<const ByteSource> OpenBytesAt(std::string_view location) {
    Library& library = *g_library;
    if (library.supplier) {
        // A supplied asset of another class than `Blob` counts as none.
        Asset<Blob> blob = std::dynamic_pointer_cast<Blob>(library.supplier->Supply(location));
        return blob ? std::make_shared<BlobSource>(std::move(blob)) : nullptr;
    }
    const Place place = Find(library, location);
    if (!place.shelf) return nullptr;
    const std::shared_ptr<Bundle> bundle = Bundle::Open(place.file, place.shelf->offset);
    return bundle ? bundle->ReadInPlace(place.name) : nullptr;
}

void BlobSource::Read(std::uint64_t offset, std::span<std::uint8_t> into) const {
    const std::string& bytes = m_blob->Bytes();
    // Subtracting after the first test avoids an overflow in `offset + into.size()`. With 10 bytes
    // and offset 8, 2 bytes pass and 3 throw.
    if (offset > bytes.size() || into.size() > bytes.size() - offset) throw std::runtime_error("a part beyond the end");
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
}

}  // namespace tide

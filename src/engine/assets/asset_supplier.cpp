#include "engine/assets/asset_supplier.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/archive.h"
#include "engine/assets/asset_index.h"
#include "engine/assets/bundle.h"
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

}  // namespace

AssetSupplier::AssetSupplier() : m_outer(std::exchange(g_library->supplier, this)) {}

AssetSupplier::~AssetSupplier() {
    if (Library* library = g_library.Peek()) library->supplier = m_outer;
}

Asset<AssetBase> LoadAssetAt(std::string_view location) {
    Library& library = *g_library;
    if (library.supplier) return library.supplier->Supply(location);
    if (library.folder.native() != Files::ContentFolder().native()) {
        library.folder = Files::ContentFolder();
        library.index = ReadIndex(library.folder / kBuiltInBundleFile);
    }

    const AssetIndex::Shelf* shelf = library.index.Find(std::string(location));
    if (!shelf) return nullptr;
    const std::filesystem::path file = library.folder / shelf->file;
    const std::string_view name = location.substr(location.rfind('/') + 1);
    if (Asset<AssetBase> loaded = Bundle::FindLoaded(file, shelf->offset, name)) return loaded;
    const std::shared_ptr<Bundle> bundle = Bundle::Open(file, shelf->offset);
    return bundle ? bundle->Load(name) : nullptr;
}

}  // namespace tide

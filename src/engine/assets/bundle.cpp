/*
 * Opens archives as shared bundles and decodes their entries into shared assets. `Open` and
 * `LoadEntry` look in `g_shared` before doing any work, by keys made of file, offset and asset
 * name. The tables hold weak pointers, so the holders alone decide how long a bundle or asset
 * lives. Exceptions from reading and decoding stop here and become a warning and null, and the
 * `Later` forms wrap the same calls for `Pending` to run.
 */
#include "engine/assets/bundle.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/assets/archive.h"
#include "engine/assets/asset_index.h"
#include "engine/assets/byte_source.h"
#include "platform/log.h"
#include "platform/slot.h"

namespace tide {
namespace {

/// Dead entries stay: there are never more of them than the content has assets.
struct Shared {
    std::unordered_map<std::string, std::weak_ptr<Bundle>> bundles;
    std::unordered_map<std::string, std::weak_ptr<AssetBase>> assets;
    /// The assets whose decoders are running, so that a damaged one which names itself cannot recurse for ever.
    std::set<std::string> decoding;
    // Numbers the bundles made from memory, which have no file to tell their keys apart.
    int bundlesFromBytes = 0;
};

Slot<Shared> g_shared;

// The offset belongs to the key because one file can hold several bundles, each starting at its
// own byte.
std::string FileKey(const std::filesystem::path& file, std::uint64_t offset) {
    return fmt::format("{} from byte {}", file.native(), offset);
}

std::string AssetKey(std::string_view bundleKey, std::string_view name) {
    return fmt::format("{}/{}", bundleKey, name);
}

// Cuts at the last dot: "Model/crab#shell.bytes" gives "Model/crab#shell". A path without a dot
// stays whole.
std::string_view LocationOf(std::string_view path) {
    return path.substr(0, path.rfind('.'));
}

// "Model/crab#shell.bytes" gives "crab#shell", so the mark of a sub-asset stays in its name.
std::string_view NameIn(std::string_view path) {
    return LocationOf(path.substr(path.rfind('/') + 1));
}

// Passes the arguments on to whichever `Archive` constructor fits them, a file with an offset or
// the bytes themselves.
template <class... Args>
std::unique_ptr<Archive> TryOpenArchive(std::string_view key, Args&&... args) {
    try {
        return std::make_unique<Archive>(std::forward<Args>(args)...);
    } catch (const std::exception& error) {
        Log::Warning("Cannot read the bundle {}: {}", key, error.what());
        return nullptr;
    }
}

/// A stored entry, read from the bundle's file when asked.
class StoredEntry final : public ByteSource {
public:
    // The order of the members matters: the part is declared last and so destroyed first, while
    // the bundle still keeps its archive open.
    StoredEntry(std::shared_ptr<const Bundle> bundle, Archive::Part part)
        : m_bundle(std::move(bundle)), m_part(std::move(part)) {}

    std::uint64_t Size() const override { return m_part.Size(); }
    void Read(std::uint64_t offset, std::span<std::uint8_t> into) const override { m_part.Read(offset, into); }

private:
    /// Keeps the archive open for the part.
    std::shared_ptr<const Bundle> m_bundle;
    /// Reading moves its place in the entry, which nobody else sees.
    mutable Archive::Part m_part;
};

}  // namespace

Bundle::Bundle(std::string key, std::unique_ptr<Archive> archive)
    : m_key(std::move(key)), m_archive(std::move(archive)) {
    // `emplace` keeps the first of equal names, so of "A/x.bytes" and "B/x.bytes" in one bundle
    // the name "x" finds the earlier entry.
    for (std::size_t i = 0; i < m_archive->Paths().size(); ++i) m_positions.emplace(NameIn(m_archive->Paths()[i]), i);
}

// Defined here because the header only declares `Archive`, and `std::unique_ptr` needs the whole
// class to delete it.
Bundle::~Bundle() = default;

int Bundle::OpenCount() {
    return static_cast<int>(
        std::ranges::count_if(g_shared->bundles, [](const auto& entry) { return !entry.second.expired(); }));
}

int Bundle::LoadedAssetCount() {
    return static_cast<int>(
        std::ranges::count_if(g_shared->assets, [](const auto& entry) { return !entry.second.expired(); }));
}

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file, std::uint64_t offset) {
    const std::string key = FileKey(file, offset);
    // A key seen for the first time gets an empty entry, which locks to null like an expired one.
    // A file that failed to open is therefore tried again at the next call.
    if (std::shared_ptr<Bundle> open = g_shared->bundles[key].lock()) return open;
    std::unique_ptr<Archive> archive = TryOpenArchive(key, file, offset);
    if (!archive) return nullptr;
    // The constructor is private, which rules out `std::make_shared`.
    std::shared_ptr<Bundle> bundle(new Bundle(key, std::move(archive)));
    g_shared->bundles[key] = bundle;
    return bundle;
}

std::shared_ptr<Bundle> Bundle::OpenBytes(std::string bytes) {
    // A fresh number at each call: the same bytes opened twice give two bundles that share no
    // assets.
    const std::string key = fmt::format("number {} in memory", ++g_shared->bundlesFromBytes);
    std::unique_ptr<Archive> archive = TryOpenArchive(key, std::move(bytes));
    return std::shared_ptr<Bundle>(archive ? new Bundle(key, std::move(archive)) : nullptr);
}

Pending<std::shared_ptr<Bundle>> Bundle::OpenLater(std::filesystem::path file, std::uint64_t offset) {
    return Pending<std::shared_ptr<Bundle>>([file = std::move(file), offset] { return Open(file, offset); });
}

Pending<std::shared_ptr<Bundle>> Bundle::OpenBytesLater(std::string bytes) {
    // `mutable` lets the bytes be moved out instead of copied, which suits work that `Pending`
    // runs only once.
    return Pending<std::shared_ptr<Bundle>>(
        [bytes = std::move(bytes)]() mutable { return OpenBytes(std::move(bytes)); });
}

// The key has to be built just as `Open` and `LoadEntry` build theirs, or a held asset would be
// missed.
Asset<AssetBase> Bundle::FindLoaded(const std::filesystem::path& file, std::uint64_t offset, std::string_view name) {
    return g_shared->assets[AssetKey(FileKey(file, offset), name)].lock();
}

Asset<AssetBase> Bundle::Load(std::string_view name) {
    const auto found = m_positions.find(name);
    return found == m_positions.end() ? nullptr : LoadEntry(found->second);
}

std::vector<Asset<AssetBase>> Bundle::LoadWithSubAssets(std::string_view name) {
    std::vector<Asset<AssetBase>> assets = {Load(name)};
    const std::string prefix = std::string(name) + kSubAssetMark;
    // The map is sorted, so names with the prefix stand together. For "crab" the walk takes
    // "crab#claw" and "crab#shell" and stops before "crab2".
    for (auto sub = m_positions.lower_bound(prefix); sub != m_positions.end() && sub->first.starts_with(prefix);
         ++sub) {
        assets.push_back(LoadEntry(sub->second));
    }
    // Covers the asset itself too, as `Load` puts a null first when the name is unknown.
    if (std::ranges::count(assets, Asset<AssetBase>()) > 0) assets.clear();
    return assets;
}

std::shared_ptr<const ByteSource> Bundle::ReadInPlace(std::string_view name) {
    const auto found = m_positions.find(name);
    if (found == m_positions.end()) return nullptr;
    const std::size_t position = found->second;
    try {
        // A compressed entry is unpacked whole into memory, since its parts cannot be read on
        // their own.
        if (!m_archive->IsStored(position)) {
            return std::make_shared<BlobSource>(std::make_shared<Blob>(m_archive->Read(position)));
        }
        // Compares the checksum once up front, because later reads through the part do not.
        m_archive->Check(position);
        return std::make_shared<StoredEntry>(shared_from_this(), m_archive->OpenPart(position));
    } catch (const std::exception& error) {
        Log::Warning("Cannot read {}: {}", m_archive->Paths()[position], error.what());
        return nullptr;
    }
}

Pending<Asset<AssetBase>> Bundle::LoadLater(std::string name) {
    // Holding `self` keeps the bundle open until the work has run, even if the caller lets go of
    // it.
    return Pending<Asset<AssetBase>>([self = shared_from_this(), name = std::move(name)] { return self->Load(name); });
}

Pending<std::vector<Asset<AssetBase>>> Bundle::LoadWithSubAssetsLater(std::string name) {
    return Pending<std::vector<Asset<AssetBase>>>(
        [self = shared_from_this(), name = std::move(name)] { return self->LoadWithSubAssets(name); });
}

Asset<AssetBase> Bundle::LoadEntry(std::size_t position) {
    const std::string_view path = m_archive->Paths()[position];
    const std::string key = AssetKey(m_key, NameIn(path));
    Asset<AssetBase> asset = g_shared->assets[key].lock();
    // A live asset returns before its key is inserted. A failed insert means this asset is already
    // being decoded further up the call stack, so if A loads B and B asks for A, B gets null.
    if (asset || !g_shared->decoding.insert(key).second) return asset;
    try {
        const std::string_view location = LocationOf(path);
        // The extension is what follows the location: "UIPanel/UITips.bytes" splits after 14
        // characters, leaving ".bytes".
        asset = DecodeAsset(location, path.substr(location.size()), m_archive->Read(position));
        // Stored only after success, so a failed asset is tried again, and warned of again, at the
        // next request.
        g_shared->assets[key] = asset;
    } catch (const std::exception& error) {
        Log::Warning("Cannot read the asset {}: {}", path, error.what());
    }
    // Reached after a caught failure too. A key left behind would make later loads return null
    // once the asset has gone.
    g_shared->decoding.erase(key);
    return asset;
}

}  // namespace tide

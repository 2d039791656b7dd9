#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/pending.h"

namespace tide {

class Archive;
class ByteSource;

/// An open file of baked assets. Within it an asset goes by its name: the part of its location after the last "/".
/// Bundles and assets are shared: each is loaded once, also if `LoadAssetAt` asks for it, and goes when its last holder
/// does, so unloading is letting go. Nothing here throws: what cannot be read gives null, and a warning with the cause.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    /// Opens the bundle that starts `offset` bytes into the file.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& file, std::uint64_t offset = 0);
    static std::shared_ptr<Bundle> OpenBytes(std::string bytes);
    static Pending<std::shared_ptr<Bundle>> OpenLater(std::filesystem::path file, std::uint64_t offset = 0);
    static Pending<std::shared_ptr<Bundle>> OpenBytesLater(std::string bytes);

    /// The asset if somebody holds it, without opening its bundle.
    static Asset<AssetBase> FindLoaded(const std::filesystem::path& file, std::uint64_t offset, std::string_view name);

    ~Bundle();

    /// How many bundles are open, and how many of their assets somebody holds.
    static int OpenCount();
    static int LoadedAssetCount();

    /// Null, without a warning, if the bundle has no asset of that name.
    Asset<AssetBase> Load(std::string_view name);
    /// The asset followed by its sub-assets; empty if any of them cannot be loaded.
    std::vector<Asset<AssetBase>> LoadWithSubAssets(std::string_view name);
    /// The bytes of the entry of that name, which are read a part at a time where they are stored as they are, and
    /// keep the bundle open. Null if there is none, or it is damaged, with a warning then.
    std::shared_ptr<const ByteSource> ReadInPlace(std::string_view name);
    Pending<Asset<AssetBase>> LoadLater(std::string name);
    Pending<std::vector<Asset<AssetBase>>> LoadWithSubAssetsLater(std::string name);

private:
    Bundle(std::string key, std::unique_ptr<Archive> archive);

    Asset<AssetBase> LoadEntry(std::size_t position);

    /// Tells this bundle's assets from those of others in the shared cache.
    std::string m_key;
    std::unique_ptr<Archive> m_archive;
    /// Each name's position in the archive.
    std::map<std::string, std::size_t, std::less<>> m_positions;
};

}  // namespace tide

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tide {

namespace PatchDefine {
/// What every asset path of the manifest begins with.
constexpr std::string_view LocationRoot = "Assets/GameRes";
constexpr std::string_view AssetBundleDefaultVariant = "bundle";
constexpr std::string_view PatchManifestFileName = "PatchManifest.bytes";
}  // namespace PatchDefine

/// One bundle of the manifest.
struct PatchBundle {
    std::string BundleName;
    /// The name of the bundle's file.
    std::string Hash;
    std::string CRC;
    std::int64_t SizeBytes = 0;
    int Version = 0;
    int Flags = 0;
    /// The asset paths inside, each with the location root and an extension.
    std::vector<std::string> CollectAssets;
    /// The names of the bundles that this one needs. The file holds them as `DependIDs`.
    std::vector<std::string> Depends;
    std::vector<std::string> DLCLabels;
    /// The positions of `Depends` in the bundle list.
    std::vector<int> DependIDs;
    bool IsEncrypted = false;

    bool IsDLC() const { return !DLCLabels.empty(); }
    bool HasDLCLabel(std::string_view label) const;
    bool HasDLCLabel(const std::vector<std::string>& labels) const;

    static int CreateFlags(bool isEncrypted);
    static void ParseFlags(int flags, bool& isEncrypted);
};

/// The alternative builds of one bundle; the first is the one in use.
struct PatchVariant {
    std::string BundleName;
    std::vector<std::string> Variants;

    std::string ToString() const;
};

/// The list of all bundles, which the baker writes and the game reads at boot. A tool fills the three public members
/// and calls `Serialize`; the look-ups work on a manifest that came from `Deserialize`.
class PatchManifest {
public:
    /// Throws for text that is no manifest, for duplicates, and for dependencies that dangle or form a cycle.
    static PatchManifest Deserialize(std::string_view json);
    /// Works out every bundle's `DependIDs` from its `Depends`, and writes the file.
    static void Serialize(const std::string& savePath, PatchManifest& manifest);

    /// Null when the manifest has no such bundle.
    const PatchBundle* FindBundle(const std::string& bundleName) const;
    /// Takes the path with or without its extension. Logs an error and gives "" for an unknown one.
    std::string GetAssetBundleName(const std::string& assetPath) const;
    std::vector<std::string> GetDirectDependencies(const std::string& bundleName) const;
    bool HasVariant(const std::string& bundleName) const;
    std::string GetFirstVariant(const std::string& bundleName) const;

    int ResourceVersion = 0;
    std::vector<PatchBundle> BundleList;
    std::vector<PatchVariant> VariantList;

private:
    using Positions = std::unordered_map<std::string, std::size_t>;

    void IndexBundle(std::size_t position);
    void IndexAsset(const std::string& path, std::size_t position);
    void RejectCycles() const;

    Positions m_bundles;
    Positions m_variants;
    Positions m_assetsMapping;
};

}  // namespace tide

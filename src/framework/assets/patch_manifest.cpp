/*
 * Turns the manifest's JSON into look-up tables, and back into a file. Loading parses the text,
 * checks the numbers before converting them, indexes bundles and assets, and then looks for
 * cycles. The tables hold positions in `BundleList` and `VariantList`, so neither list may be
 * reordered or shortened after loading. The file stores dependencies as positions, from which
 * loading restores the names; saving goes the other way.
 */
#include "framework/assets/patch_manifest.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/assets/asset_path_helper.h"
#include "framework/module/orvex_log.h"
#include "framework/util/bit_mask.h"
#include "framework/util/file_utility.h"
#include "framework/util/string_extensions.h"

namespace tide {

// A key that the file lacks leaves its member at the default. `Depends` and `IsEncrypted` are left
// out because loading derives them from `DependIDs` and `Flags`.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PatchBundle, BundleName, Hash, CRC, SizeBytes, Version, Flags,
                                                CollectAssets, DependIDs, DLCLabels)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PatchVariant, BundleName, Variants)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PatchManifest, ResourceVersion, BundleList, VariantList)

namespace {

// Part of the file format: `CreateFlags` and `ParseFlags` both use this position, and moving it
// would misread manifests already written.
constexpr int kEncryptedBit = 0;

/// Every number of the manifest is a whole one that fits its member: an `int`, but for the sizes. A fraction or a
/// number out of range would be cut to size unchecked. Nesting may be deep, so this keeps its own stack.
void RejectUnfitNumbers(const nlohmann::json& document) {
    // The flag beside each value says that it is a `SizeBytes`, which may use the full 64 bits.
    std::vector<std::pair<const nlohmann::json*, bool>> pending = {{&document, false}};
    while (!pending.empty()) {
        // Copied, not referenced: `pop_back` destroys the entry, and the pushes below may move the
        // rest.
        const auto [value, isSize] = pending.back();
        pending.pop_back();
        if (value->is_number_float()) throw std::runtime_error("Invalid patch manifest : a number is not whole");
        // Must come before the signed read below, where 18446744073709551615 would turn into -1
        // and pass as an `int`.
        if (value->is_number_unsigned() &&
            std::cmp_greater(value->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max())) {
            throw std::runtime_error("Invalid patch manifest : a number is out of range");
        }
        if (value->is_number() && !isSize && !std::in_range<int>(value->get<std::int64_t>())) {
            throw std::runtime_error("Invalid patch manifest : a number is out of range");
        }
        if (value->is_object()) {
            for (const auto& member : value->items())
                pending.emplace_back(&member.value(), member.key() == "SizeBytes");
        } else if (value->is_array()) {
            for (const nlohmann::json& item : *value) pending.emplace_back(&item, false);
        }
    }
}

PatchManifest Parse(std::string_view json) {
    try {
        const nlohmann::json document = nlohmann::json::parse(json);
        // Has to precede `get`, which narrows numbers without complaint.
        RejectUnfitNumbers(document);
        // Only the library's own exceptions are reworded below; those of `RejectUnfitNumbers` pass
        // through as they are.
        return document.get<PatchManifest>();
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("Invalid patch manifest : {}", error.what()));
    }
}

}  // namespace

bool PatchBundle::HasDLCLabel(std::string_view label) const {
    return std::ranges::find(DLCLabels, label) != DLCLabels.end();
}

// True if at least one label is shared; an empty list on either side gives false.
bool PatchBundle::HasDLCLabel(const std::vector<std::string>& labels) const {
    return std::ranges::find_first_of(DLCLabels, labels) != DLCLabels.end();
}

int PatchBundle::CreateFlags(bool isEncrypted) {
    BitMask32 flags;
    if (isEncrypted) flags.Open(kEncryptedBit);
    return static_cast<int>(flags);
}

void PatchBundle::ParseFlags(int flags, bool& isEncrypted) {
    isEncrypted = BitMask32(flags).Test(kEncryptedBit);
}

std::string PatchVariant::ToString() const {
    return fmt::format("{} = {}", BundleName, fmt::join(Variants, "|"));
}

PatchManifest PatchManifest::Deserialize(std::string_view json) {
    PatchManifest manifest = Parse(json);
    for (std::size_t i = 0; i < manifest.BundleList.size(); ++i) manifest.IndexBundle(i);
    for (std::size_t i = 0; i < manifest.VariantList.size(); ++i)
        manifest.m_variants[manifest.VariantList[i].BundleName] = i;
    // Runs after the indexing, which has checked that every id is a valid position; here the ids
    // are used as indices unchecked.
    manifest.RejectCycles();
    return manifest;
}

// Changes the manifest passed in: `DependIDs` is rebuilt, so repeated calls do not pile up ids. If
// the third bundle is "c", a bundle that depends on "c" gets the id 2. An unknown name throws
// before anything is written. `IsEncrypted` is not saved, so the caller has to put it into `Flags`
// through `CreateFlags`.
void PatchManifest::Serialize(const std::string& savePath, PatchManifest& manifest) {
    std::vector<PatchBundle>& bundles = manifest.BundleList;
    for (PatchBundle& bundle : bundles) {
        bundle.DependIDs.clear();
        for (const std::string& name : bundle.Depends) {
            const auto found = std::ranges::find(bundles, name, &PatchBundle::BundleName);
            if (found == bundles.end()) throw std::runtime_error("Not found bundle " + name);
            bundle.DependIDs.push_back(static_cast<int>(found - bundles.begin()));
        }
    }
    FileUtility::CreateFile(savePath, nlohmann::json(manifest).dump(1));
}

// The pointer leads into `BundleList` and lasts only as long as that list is left alone.
const PatchBundle* PatchManifest::FindBundle(const std::string& bundleName) const {
    const auto found = m_bundles.find(bundleName);
    return found == m_bundles.end() ? nullptr : &BundleList[found->second];
}

std::string PatchManifest::GetAssetBundleName(const std::string& assetPath) const {
    const auto found = m_assetsMapping.find(assetPath);
    if (found != m_assetsMapping.end()) return BundleList[found->second].BundleName;
    OrvexLog::Error("Not found asset in patch manifest : " + assetPath);
    return {};
}

std::vector<std::string> PatchManifest::GetDirectDependencies(const std::string& bundleName) const {
    const PatchBundle* bundle = FindBundle(bundleName);
    return bundle ? bundle->Depends : std::vector<std::string>();
}

bool PatchManifest::HasVariant(const std::string& bundleName) const {
    return m_variants.contains(bundleName);
}

std::string PatchManifest::GetFirstVariant(const std::string& bundleName) const {
    // Keeps `at` below from throwing for a bundle without variants.
    if (!HasVariant(bundleName)) return {};
    const std::vector<std::string>& variants = VariantList[m_variants.at(bundleName)].Variants;
    return variants.empty() ? std::string() : variants.front();
}

void PatchManifest::IndexBundle(std::size_t position) {
    PatchBundle& bundle = BundleList[position];
    if (!m_bundles.emplace(bundle.BundleName, position).second) {
        throw std::runtime_error("Bundle name have existed : " + bundle.BundleName);
    }
    PatchBundle::ParseFlags(bundle.Flags, bundle.IsEncrypted);
    // An id may point at a bundle further down that is not indexed yet. That works because only
    // its name is read, which parsing has already filled in.
    for (const int id : bundle.DependIDs) {
        if (id < 0 || id >= std::ssize(BundleList)) {
            throw std::runtime_error(fmt::format("Invalid depend id : {} : {}", id, bundle.BundleName));
        }
        bundle.Depends.push_back(BundleList[id].BundleName);
    }
    for (const std::string& path : bundle.CollectAssets) IndexAsset(path, position);
}

void PatchManifest::IndexAsset(const std::string& path, std::size_t position) {
    if (!m_assetsMapping.emplace(path, position).second) throw std::runtime_error("Asset path have existed : " + path);
    // Only the file name is searched, so a dot in a folder does not count as an extension. A path
    // without one is already indexed in full, and going on would report it as a duplicate of
    // itself.
    if (AssetPathHelper::GetFileName(path).find('.') == std::string::npos) return;

    // "UI/Tips.prefab" is thus also found as "UI/Tips". If "UI/Tips.png" follows, the short path
    // stays with the first bundle and a warning is logged, whereas a repeated full path throws.
    const std::string shortPath = RemoveExtension(path);
    if (!m_assetsMapping.emplace(shortPath, position).second)
        OrvexLog::Warning("Asset path have existed : " + shortPath);
}

void PatchManifest::RejectCycles() const {
    // Peels off the bundles that nothing left depends on; whatever remains is in a cycle or needed by one.
    std::vector<int> dependents(BundleList.size());
    // Counts, for each bundle, the references to it; an id listed twice counts twice here and is
    // taken off twice below.
    for (const PatchBundle& bundle : BundleList) {
        for (const int id : bundle.DependIDs) ++dependents[id];
    }
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < dependents.size(); ++i) {
        if (dependents[i] == 0) free.push_back(i);
    }
    // Say 0 needs 1, 1 needs 2 and 2 needs 1: the counts are 0, 2, 1. Peeling off 0 lowers the
    // count of 1 to 1, nothing more comes free, and the error names bundle 1. A bundle that needs
    // itself never reaches zero either.
    while (!free.empty()) {
        const PatchBundle& bundle = BundleList[free.back()];
        free.pop_back();
        for (const int id : bundle.DependIDs) {
            if (--dependents[id] == 0) free.push_back(id);
        }
    }
    for (std::size_t i = 0; i < dependents.size(); ++i) {
        if (dependents[i] > 0) throw std::runtime_error("Circular dependency of bundle : " + BundleList[i].BundleName);
    }
}

}  // namespace tide

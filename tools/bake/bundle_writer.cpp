/*
 * Turns a bundle plan into files in the output folder, in an order set by which file needs whose
 * hash. The bundles other than the built-in one are packed in parallel, and Put stores hash,
 * checksum and size in their manifest records. The asset index is made from those hashes and
 * travels inside the built-in bundle, so that bundle has to follow the others. The manifest goes
 * last because it also holds the built-in bundle's checksum and size.
 */
#include "bake/bundle_writer.h"

#include <fmt/format.h>

#include "bake/disk.h"
#include "engine/assets/archive.h"
#include "engine/assets/asset_index.h"
#include "framework/assets/decrypt_services.h"
#include "framework/assets/patch_manifest.h"
#include "platform/files.h"
#include "platform/temp_folder.h"

namespace tide {
namespace {

std::uint64_t OffsetOf(const PlannedBundle& bundle) {
    return bundle.isProtected ? OffsetDecrypterServices::kOffset : 0;
}

std::vector<Archive::Entry> EntriesOf(const PlannedBundle& bundle) {
    std::vector<Archive::Entry> entries;
    for (const BakedAsset* asset : bundle.assets) entries.push_back({asset->location + asset->extension, asset->bytes});
    return entries;
}

PatchBundle Describe(const PlannedBundle& bundle) {
    PatchBundle record{.BundleName = bundle.name,
                       .Flags = PatchBundle::CreateFlags(bundle.isProtected),
                       .Depends = {bundle.dependencies.begin(), bundle.dependencies.end()}};
    for (const BakedAsset* asset : bundle.assets) {
        record.CollectAssets.push_back(
            fmt::format("{}/{}{}", PatchDefine::LocationRoot, asset->location, asset->extension));
    }
    return record;
}

void Put(OutputFolder& out, PatchBundle& record, const std::string& bytes) {
    // Fingerprint hashes the length ahead of the bytes, so a plain MD5 of the file gives another
    // value.
    record.CRC = Fingerprint({bytes});
    record.SizeBytes = std::ssize(bytes);
    // The hash doubles as the file name. One that was set beforehand is kept, which gives the
    // built-in bundle its fixed name.
    if (record.Hash.empty()) record.Hash = record.CRC;
    out.Put(record.Hash, bytes);
}

AssetIndex IndexOf(const std::vector<PlannedBundle>& plan, const PatchManifest& manifest) {
    AssetIndex index;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        std::vector<std::string_view> locations;
        for (const BakedAsset* asset : plan[i].assets) locations.push_back(asset->location);
        // The plan and the manifest must list the bundles in the same order, as one index serves
        // both.
        index.Add({manifest.BundleList[i].Hash, OffsetOf(plan[i])}, locations);
    }
    return index;
}

std::string TextOf(PatchManifest& manifest) {
    const TempFolder scratch;
    const std::filesystem::path file = scratch.Path() / PatchDefine::PatchManifestFileName;
    PatchManifest::Serialize(file, manifest);
    return Files::Read(file).value();
}

}  // namespace

void WriteBundles(Oven& oven, const std::vector<PlannedBundle>& plan, OutputFolder& out) {
    PatchManifest manifest;
    for (const PlannedBundle& bundle : plan) manifest.BundleList.push_back(Describe(bundle));
    // The plan must hold a bundle of this name, since its position is used as an index below.
    const std::size_t builtIn = std::ranges::find(plan, kBuiltInBundleName, &PlannedBundle::name) - plan.begin();

    oven.InParallel(plan.size(), [&](std::size_t i) {
        if (i == builtIn) return;
        // The zero bytes in front are part of what is hashed and counted, and IndexOf records the
        // same offset.
        Put(out, manifest.BundleList[i], std::string(OffsetOf(plan[i]), '\0') + Archive::Pack(EntriesOf(plan[i])));
    });
    if (!oven.Mistakes().empty()) return;

    manifest.BundleList[builtIn].Hash = kBuiltInBundleFile;
    const AssetIndex index = IndexOf(plan, manifest);
    std::vector<Archive::Entry> entries = EntriesOf(plan[builtIn]);
    entries.push_back({std::string(kAssetIndexPath), index.Write()});
    Put(out, manifest.BundleList[builtIn], Archive::Pack(entries));
    out.Put(std::string(PatchDefine::PatchManifestFileName), TextOf(manifest));
}

}  // namespace tide

/*
 * Decides which bundle each asset goes to. A graph is built first from the references between main
 * assets, with sub-assets folded into their main one, and dangling references are reported and
 * left out of it. The length of an asset's longest chain then gives its bundle's name, and the
 * references of its assets give the bundle's dependencies. The views used as keys point into the
 * oven's assets, so these must stay unchanged while the graph is in use.
 */
#include "bake/bundle_plan.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/asset_index.h"

namespace tide {
namespace {

/// A sub-asset goes wherever its main asset does.
std::string_view MainLocation(std::string_view location) {
    return location.substr(0, location.find(kSubAssetMark));
}

bool Exists(Oven& oven, const AssetReference& reference) {
    if (oven.Find(reference.location)) return true;
    oven.Report(reference.place, fmt::format("there is no asset \"{}\"", reference.location));
    return false;
}

/// The references between main assets.
class ReferenceGraph {
public:
    explicit ReferenceGraph(Oven& oven) : m_oven(oven) {
        for (const auto& [location, asset] : oven.Assets()) {
            const std::string_view main = MainLocation(location);
            // A sub-asset without its main asset is reported at the sub-asset's own origin.
            Exists(oven, {std::string(main), asset.origin});
            for (const AssetReference& reference : asset.references) {
                // References between a main asset and its sub-assets stay within one bundle and
                // would look like a circle. A reference to the very same location is kept, so that
                // it is reported as one.
                const bool inward = reference.location != location && MainLocation(reference.location) == main;
                if (Exists(oven, reference) && !inward) m_references[main].push_back(&reference);
            }
        }
    }

    const std::vector<const AssetReference*>& From(std::string_view main) { return m_references[main]; }

    /// The length of the longest chain of references that starts at the asset.
    int Depth(std::string_view main) {
        // The mark is set before descending, so meeting it again below means the chain has come
        // back to an asset still being measured. Finished depths are reused. The iterator stays
        // valid through the recursion because inserting into a std::map does not move its entries.
        const auto [entry, unseen] = m_depths.emplace(main, kBeingMeasured);
        if (!unseen) return entry->second;
        int depth = 0;
        for (const AssetReference* reference : From(main)) {
            const int below = Depth(MainLocation(reference->location));
            if (below == kBeingMeasured) {
                m_oven.Report(reference->place, fmt::format("\"{}\" leads back to this asset", reference->location));
            }
            // If A refers to B and B to C, C gets 0, B 1 and A 2. A circle counts as -1 + 1 = 0,
            // so the measuring still ends.
            depth = std::max(depth, below + 1);
        }
        return entry->second = depth;
    }

private:
    static constexpr int kBeingMeasured = -1;

    Oven& m_oven;
    std::map<std::string_view, std::vector<const AssetReference*>> m_references;
    std::map<std::string_view, int> m_depths;
};

std::string BundleName(std::string_view main, ReferenceGraph& graph) {
    const std::string_view folder = FolderOf(main);
    const int depth = graph.Depth(main);
    if (folder == "Fonts" && depth == 0) return std::string(kBuiltInBundleName);
    // Each scene gets a bundle of its own, whatever its depth.
    if (main.starts_with("Scene/")) return fmt::format("{}.scene.bundle", main);
    return fmt::format("{}.{}.bundle", folder, depth);
}

}  // namespace

std::vector<PlannedBundle> PlanBundles(Oven& oven) {
    for (const AssetReference& required : oven.Required()) Exists(oven, required);

    ReferenceGraph graph(oven);
    // Entered up front, so the plan holds this bundle even if no asset falls into it.
    std::map<std::string, PlannedBundle> bundles = {{std::string(kBuiltInBundleName), {}}};
    for (const auto& [location, asset] : oven.Assets()) {
        const std::string_view main = MainLocation(location);
        PlannedBundle& bundle = bundles[BundleName(main, graph)];
        bundle.assets.push_back(&asset);
        bundle.isProtected = location.starts_with("Config/");
        // A sub-asset brings in all references of its main asset's group again; the set absorbs
        // the repeats.
        for (const AssetReference* reference : graph.From(main)) {
            bundle.dependencies.insert(BundleName(MainLocation(reference->location), graph));
        }
    }

    std::vector<PlannedBundle> plan;
    for (auto& [name, bundle] : bundles) {
        bundle.name = name;
        plan.push_back(std::move(bundle));
    }
    return plan;
}

}  // namespace tide

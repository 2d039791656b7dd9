#pragma once

#include <set>
#include <string>
#include <vector>

#include "bake/oven.h"

namespace tide {

/// The assets that share one bundle file.
struct PlannedBundle {
    std::string name;
    std::vector<const BakedAsset*> assets;
    std::set<std::string> dependencies;
    /// Stored behind filler bytes.
    bool isProtected = false;
};

/// The name of the bundle that also holds the index, and that lies under a fixed file name.
constexpr std::string_view kBuiltInBundleName = "built_in";

/// Deals the assets into bundles, sorted by name. Assets share a bundle when they lie in one folder and their longest
/// chains of references are equally long: a reference always leads to a shorter chain, so bundles never form a circle,
/// and one folder never holds a name twice. Reports references that dangle or go round in a circle.
std::vector<PlannedBundle> PlanBundles(Oven& oven);

}  // namespace tide

#pragma once

#include <vector>

#include "bake/bundle_plan.h"
#include "bake/output_folder.h"

namespace tide {

/// Writes each bundle under its hash, the built-in bundle with the index of them all, and the patch manifest.
void WriteBundles(Oven& oven, const std::vector<PlannedBundle>& plan, OutputFolder& out);

}  // namespace tide

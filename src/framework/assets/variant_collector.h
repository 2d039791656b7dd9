#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/assets/patch_manifest.h"

namespace tide {

/// Says which variant stands in for a group of variants that belong together.
struct VariantRule {
    /// As a target: the bundle's plain build.
    static constexpr std::string_view DefaultTag = "default";

    std::vector<std::string> VariantGroup;
    std::string TargetVariant;
};

/// Chooses, by the registered rules, which build of a bundle is loaded.
class VariantCollector {
public:
    /// Throws for an empty group or target, and for a target outside the group.
    void RegisterVariantRule(const VariantRule& rule);

    /// The name of the chosen build; the same name for a bundle without variants.
    std::string RemapVariantName(const PatchManifest& manifest, const std::string& bundleName);

private:
    std::string Choose(const std::string& bundleName, const std::string& variant) const;

    std::unordered_map<std::string, std::string> m_targets;
    std::unordered_map<std::string, std::string> m_chosenNames;
};

}  // namespace tide

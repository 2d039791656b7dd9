/*
 * Maps each variant to the target of its group, and uses that to pick the build of a bundle. The
 * choice is remembered per bundle, so all rules must be registered before the first
 * `RemapVariantName`; later ones do not change a name already chosen.
 */
#include "framework/assets/variant_collector.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/module/orvex_log.h"
#include "framework/util/string_extensions.h"

namespace tide {
namespace {

// ".HD" and "hd" both become "hd". Only ASCII letters are lowered, whatever the locale.
std::string Normalise(const std::string& variant) {
    std::string name = variant.starts_with('.') ? RemoveFirstChar(variant) : variant;
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return name;
}

}  // namespace

void VariantCollector::RegisterVariantRule(const VariantRule& rule) {
    if (rule.VariantGroup.empty()) throw std::invalid_argument("VariantGroup is null or empty.");
    if (rule.TargetVariant.empty()) throw std::invalid_argument("TargetVariant is null or empty.");

    std::vector<std::string> group;
    for (const std::string& variant : rule.VariantGroup) group.push_back(Normalise(variant));
    const std::string target = Normalise(rule.TargetVariant);
    // `DefaultTag` need not be in the group. The checks all precede the first insertion, so a
    // rejected rule leaves no trace.
    if (target != VariantRule::DefaultTag && std::ranges::find(group, target) == group.end()) {
        throw std::invalid_argument("Variant group not contains target variant : " + target + " ");
    }
    for (const std::string& name : group) {
        if (!m_targets.emplace(name, target).second) OrvexLog::Warning("Variant key " + name + " is already existed.");
    }
}

std::string VariantCollector::RemapVariantName(const PatchManifest& manifest, const std::string& bundleName) {
    if (!manifest.HasVariant(bundleName)) return bundleName;
    // `try_emplace` tells whether the bundle is new, so `Choose` and its warning run once per
    // bundle.
    const auto [chosen, isNew] = m_chosenNames.try_emplace(bundleName);
    if (isNew) chosen->second = Choose(bundleName, manifest.GetFirstVariant(bundleName));
    return chosen->second;
}

// With the group "hd", "sd" and the target "hd", "ui.bundle" with the variant "sd" becomes
// "ui.hd"; the target "default" gives "ui.bundle". `variant` is compared as the manifest spells
// it, while the rules' keys are normalised.
std::string VariantCollector::Choose(const std::string& bundleName, const std::string& variant) const {
    const auto found = m_targets.find(variant);
    if (found == m_targets.end()) {
        OrvexLog::Warning("Not found variant in rules : " + variant);
        return bundleName;
    }
    const std::string_view target = found->second;
    return fmt::format("{}.{}", RemoveExtension(bundleName),
                       target == VariantRule::DefaultTag ? PatchDefine::AssetBundleDefaultVariant : target);
}

}  // namespace tide

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "framework/assets/bundle_services.h"
#include "framework/assets/patch_manifest.h"
#include "framework/assets/variant_collector.h"

namespace tide {

/// Answers the asset system from the manifest in the content folder. Nothing is ever downloaded.
class LocalBundleServices final : public IBundleServices {
public:
    LocalBundleServices() = default;
    explicit LocalBundleServices(const std::vector<VariantRule>& variantRules);

    /// Reads the manifest, and throws when it is missing or malformed. The services must outlive the routine.
    Routine InitializeAsync(bool simulationOnEditor);

    AssetBundleInfo GetAssetBundleInfo(const std::string& bundleName) override;
    std::string GetAssetBundleName(const std::string& assetPath) override;
    std::vector<std::string> GetDirectDependencies(const std::string& bundleName) override;
    /// These two are not supported, and throw.
    bool CheckContentIntegrity(const std::string& bundleName) override;
    std::vector<std::string> GetAllDependencies(const std::string& bundleName) override;

private:
    std::optional<VariantCollector> m_variantCollector;
    PatchManifest m_manifest;
};

}  // namespace tide

/*
 * Answers the asset system's questions about bundles out of a manifest held in memory.
 * `InitializeAsync` fills that manifest, so until it has finished, and throughout simulation,
 * look-ups find nothing. With variant rules, a bundle's name is first exchanged for that of its
 * chosen build, and then looked up.
 */
#include "framework/assets/local_bundle_services.h"

#include <stdexcept>

#include "framework/assets/asset_path_helper.h"
#include "framework/assets/web_request.h"
#include "framework/module/orvex_log.h"

namespace tide {

LocalBundleServices::LocalBundleServices(const std::vector<VariantRule>& variantRules)
    : m_variantCollector(std::in_place) {
    // The order of the rules counts: a variant that two rules name keeps the target of the first.
    for (const VariantRule& rule : variantRules) m_variantCollector->RegisterVariantRule(rule);
}

Routine LocalBundleServices::InitializeAsync(bool simulationOnEditor) {
    if (simulationOnEditor) co_return;

    WebGetRequest request(AssetPathHelper::MakeStreamingLoadPath(PatchDefine::PatchManifestFileName));
    request.DownLoad();
    co_await request;
    if (request.HasError()) {
        request.ReportError();
        throw std::runtime_error("Fatal error : Failed download file : " + request.URL);
    }
    // The assignment comes last, so a manifest that `Deserialize` rejects leaves the old one in
    // place.
    m_manifest = PatchManifest::Deserialize(request.GetText().value());
}

AssetBundleInfo LocalBundleServices::GetAssetBundleInfo(const std::string& bundleName) {
    const std::string name =
        m_variantCollector ? m_variantCollector->RemapVariantName(m_manifest, bundleName) : bundleName;
    const PatchBundle* bundle = m_manifest.FindBundle(name);
    if (!bundle) {
        OrvexLog::Warning("Not found element in patch manifest : " + name);
        // `LocalPath` stays empty, which marks the bundle as one that cannot be loaded.
        return {.BundleName = name};
    }
    // The file is found by its hash, not by the bundle's name. `RemoteURL` stays empty, as the
    // bundle is read from the content folder.
    return {.BundleName = name,
            .LocalPath = AssetPathHelper::MakeStreamingLoadPath(bundle->Hash),
            .Version = bundle->Version,
            .IsEncrypted = bundle->IsEncrypted};
}

std::string LocalBundleServices::GetAssetBundleName(const std::string& assetPath) {
    return m_manifest.GetAssetBundleName(assetPath);
}

std::vector<std::string> LocalBundleServices::GetDirectDependencies(const std::string& bundleName) {
    return m_manifest.GetDirectDependencies(bundleName);
}

bool LocalBundleServices::CheckContentIntegrity(const std::string&) {
    throw std::logic_error("CheckContentIntegrity is not implemented");
}

std::vector<std::string> LocalBundleServices::GetAllDependencies(const std::string&) {
    throw std::logic_error("GetAllDependencies is not implemented");
}

}  // namespace tide

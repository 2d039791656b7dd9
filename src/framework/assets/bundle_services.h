#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tide {

/// Where and how one bundle is stored.
struct AssetBundleInfo {
    std::string BundleName;
    /// Empty when the bundle cannot be loaded.
    std::string LocalPath;
    std::string RemoteURL;
    int Version = 0;
    /// The file must be read through the decrypt services.
    bool IsEncrypted = false;
};

/// Tells the asset system which bundle holds an asset, what that bundle needs and where its file is.
class IBundleServices {
public:
    virtual ~IBundleServices() = default;

    virtual bool CheckContentIntegrity(const std::string& bundleName) = 0;
    virtual AssetBundleInfo GetAssetBundleInfo(const std::string& bundleName) = 0;
    virtual std::string GetAssetBundleName(const std::string& assetPath) = 0;
    virtual std::vector<std::string> GetDirectDependencies(const std::string& bundleName) = 0;
    virtual std::vector<std::string> GetAllDependencies(const std::string& bundleName) = 0;
};

}  // namespace tide

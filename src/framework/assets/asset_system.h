#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/asset_bundle_loader.h"
#include "framework/assets/bundle_services.h"
#include "framework/assets/decrypt_services.h"

/// The bundle loaders and their poll. The game goes through `ResourceManager`; only the console looks in here.
namespace tide::AssetSystem {

/// At most `runtimeMaxLoadingCount` unfinished loaders advance in one frame, scenes aside.
void Initialize(std::string_view locationRoot, bool simulationOnEditor, int runtimeMaxLoadingCount,
                std::shared_ptr<IBundleServices> bundleServices, std::shared_ptr<IDecryptServices> decryptServices);

bool SimulationOnEditor();
/// May be null.
IDecryptServices* DecryptServices();

/// Does nothing while every loader and provider is done, none can be destroyed and nothing changed since the last poll
/// that found them so.
void UpdatePoll();
/// A loader was made, or a loader or provider gained or lost a reference or a provider: the next poll looks at all.
void NoteChange();

AssetBundleInfo GetAssetBundleInfo(std::string_view location);
/// The loader of the location's bundle, made together with those of its dependencies if need be.
AssetBundleLoader& CreateLoader(std::string_view location);

/// Unloads the bundles that nothing refers to.
void UnloadUnusedAssets();
/// Throws at the first bundle that is still in use or loading.
void UnloadAllAssets();

/// In creation order.
std::vector<Ref<AssetBundleLoader>> GetAllLoaders();
int GetLoaderCount();
/// The loaders that failed or have a provider that did.
int GetLoaderFailedCount();

}  // namespace tide::AssetSystem

/*
 * Answers questions about a request by passing them to the provider behind it, and gives an empty
 * value once that provider or its loader is gone. Subscribing throws in that case instead, as the
 * callback would never come. The scoped handle adds ownership: it remembers the callbacks it
 * registered, so it can withdraw them before it releases its reference.
 */
#include "framework/assets/asset_operation_handle.h"

#include <stdexcept>
#include <utility>

#include "engine/core/guard.h"
#include "engine/scene/template.h"
#include "framework/assets/asset_provider.h"

namespace tide {

// Takes no reference: AssetBundleLoader::Request has counted it already, and the handles passed to
// callbacks are not counted at all.
AssetOperationHandle::AssetOperationHandle(AssetProviderBase& provider) : m_provider(provider) {}

bool AssetOperationHandle::IsValid() const {
    return m_provider && m_provider->IsValid();
}

bool AssetOperationHandle::IsDone() const {
    return IsValid() && m_provider->IsDone();
}

EAssetStates AssetOperationHandle::States() const {
    return IsValid() ? m_provider->States() : EAssetStates::None;
}

float AssetOperationHandle::Progress() const {
    return IsValid() ? m_provider->Progress() : 0;
}

std::vector<Asset<AssetBase>> AssetOperationHandle::AllAssets() const {
    return IsValid() ? m_provider->AllAssets() : std::vector<Asset<AssetBase>>();
}

std::shared_ptr<SceneInstance> AssetOperationHandle::AssetInstance() const {
    return IsValid() ? m_provider->AssetInstance() : nullptr;
}

Ref<Node> AssetOperationHandle::InstantiateObject(Ref<Node> parent) const {
    const Asset<Template> loaded = AssetObject<Template>();
    return loaded ? loaded->Instantiate(std::move(parent)) : nullptr;
}

void AssetOperationHandle::Completed(CompletedCallback callback) const {
    RequireProvider().Subscribe(std::move(callback));
}

void AssetOperationHandle::RemoveCompleted(const CompletedCallback& callback) const {
    RequireProvider().Unsubscribe(callback);
}

void AssetOperationHandle::Release() {
    // This copy is emptied before the provider is told, so a second call on it does nothing.
    if (IsValid()) std::exchange(m_provider, nullptr)->Release();
}

Asset<AssetBase> AssetOperationHandle::LoadedObject() const {
    return IsValid() ? m_provider->AssetObject() : nullptr;
}

AssetProviderBase& AssetOperationHandle::RequireProvider() const {
    if (!IsValid()) throw std::logic_error("AssetOperationHandle is invalid");
    return *m_provider;
}

// The old request ends up in the parameter, whose destructor withdraws its callbacks and releases
// it.
ScopedAssetHandle& ScopedAssetHandle::operator=(ScopedAssetHandle other) noexcept {
    std::swap(m_handle, other.m_handle);
    std::swap(m_callbacks, other.m_callbacks);
    return *this;
}

ScopedAssetHandle::~ScopedAssetHandle() {
    // Release can throw, and an exception that left a destructor would end the program.
    Guarded("Releasing an asset", [this] { Release(); });
}

void ScopedAssetHandle::Completed(AssetOperationHandle::CompletedCallback callback) {
    // When the load is done the callback runs at once, which leaves nothing to withdraw later.
    if (!IsDone()) m_callbacks.push_back(callback);
    m_handle.Completed(std::move(callback));
}

void ScopedAssetHandle::Release() {
    // Callbacks go first, because Release empties the handle and RemoveCompleted would then throw.
    for (const auto& callback : std::exchange(m_callbacks, {})) {
        if (m_handle.IsValid()) m_handle.RemoveCompleted(callback);
    }
    m_handle.Release();
}

}  // namespace tide

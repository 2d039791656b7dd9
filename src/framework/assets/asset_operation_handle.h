#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/callback.h"
#include "engine/core/object.h"

namespace tide {

class AssetProviderBase;
class Node;
class SceneInstance;

enum class EAssetStates { None, Loading, Checking, Success, Fail };

/// One request for an asset, which keeps the asset loaded until `Release`. Copies share that one reference, so exactly
/// one of them is released; a member is better kept as a `ScopedAssetHandle`. A routine can `co_await` it.
class AssetOperationHandle {
public:
    using CompletedCallback = Callback<const AssetOperationHandle&>;

    AssetOperationHandle() = default;
    explicit AssetOperationHandle(AssetProviderBase& provider);

    /// False when empty or released, and once the asset has been dropped. All getters then give nothing.
    bool IsValid() const;
    bool IsDone() const;
    EAssetStates States() const;
    /// From 0 to 1; only a scene reports any.
    float Progress() const;

    /// Null until loaded, after a failure, and for another class.
    template <class T = AssetBase>
    Asset<T> AssetObject() const {
        return std::dynamic_pointer_cast<T>(LoadedObject());
    }
    /// The result of a request for sub-assets.
    std::vector<Asset<AssetBase>> AllAssets() const;
    /// The result of a request for a scene.
    std::shared_ptr<SceneInstance> AssetInstance() const;
    /// A new copy of the loaded template; null when there is none.
    Ref<Node> InstantiateObject(Ref<Node> parent = nullptr) const;

    /// Calls back when the load has succeeded or failed: at once if it already has. Both throw when not valid.
    void Completed(CompletedCallback callback) const;
    void RemoveCompleted(const CompletedCallback& callback) const;

    /// Gives up the reference and empties this copy. Does nothing when not valid.
    void Release();

private:
    Asset<AssetBase> LoadedObject() const;
    AssetProviderBase& RequireProvider() const;

    Ref<AssetProviderBase> m_provider;
};

/// Owns a request: releases it when destroyed or given another, and withdraws its callback then, so that an icon
/// asked for earlier can never overwrite a later one.
///
///     m_icon = ResourceManager::Instance()->LoadAssetAsync<Sprite>(location);
///     m_icon.Completed(Bind(this, [this] { m_image->SetSprite(m_icon->AssetObject<Sprite>()); }));
class ScopedAssetHandle {
public:
    ScopedAssetHandle() = default;
    ScopedAssetHandle(AssetOperationHandle&& handle) : m_handle(std::move(handle)) {}
    ScopedAssetHandle(ScopedAssetHandle&& other) noexcept = default;
    ScopedAssetHandle& operator=(ScopedAssetHandle other) noexcept;
    ~ScopedAssetHandle();

    const AssetOperationHandle& operator*() const { return m_handle; }
    const AssetOperationHandle* operator->() const { return &m_handle; }
    bool IsDone() const { return m_handle.IsDone(); }

    void Completed(AssetOperationHandle::CompletedCallback callback);
    void Release();

private:
    AssetOperationHandle m_handle;
    std::vector<AssetOperationHandle::CompletedCallback> m_callbacks;
};

}  // namespace tide

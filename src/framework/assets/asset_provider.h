#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "framework/assets/asset_operation_handle.h"
#include "framework/assets/asset_type.h"
#include "framework/assets/scene_instance.h"

namespace tide {

class AssetBundleLoader;

/// Loads one thing from a bundle, and counts the handles that want it. Its loader updates it once the bundle is open,
/// and drops it when it is done and nobody wants it.
class AssetProviderBase : public Object {
public:
    AssetProviderBase(AssetBundleLoader& owner, std::string assetName);

    const std::string& AssetName() const { return m_assetName; }
    EAssetStates States() const { return m_states; }
    int RefCount() const { return m_refCount; }
    bool IsDone() const { return m_states == EAssetStates::Success || m_states == EAssetStates::Fail; }
    bool IsValid() const { return static_cast<bool>(m_owner); }
    bool CanDestroy() const { return IsDone() && m_refCount <= 0; }
    /// Whether a new request for the same name may share it.
    virtual bool CanReuse() const { return true; }

    virtual float Progress() const { return 0; }
    virtual Asset<AssetBase> AssetObject() const { return nullptr; }
    virtual std::vector<Asset<AssetBase>> AllAssets() const { return {}; }
    virtual std::shared_ptr<SceneInstance> AssetInstance() const { return nullptr; }

    void Reference();
    void Release();
    void Subscribe(AssetOperationHandle::CompletedCallback callback);
    void Unsubscribe(const AssetOperationHandle::CompletedCallback& callback);

    void Update();
    /// Finishes a load under way without waiting for the next frame.
    virtual void ForceSyncLoad() {}
    /// Lets go of what was loaded.
    virtual void Destory() = 0;

protected:
    virtual void BeginLoad(Bundle& bundle) = 0;
    /// Calls `InvokeCompletion` once the load has ended.
    virtual void CheckLoad() = 0;

    void InvokeCompletion(bool success);
    void WarnAssetMissing() const;

private:
    Ref<AssetBundleLoader> m_owner;
    std::string m_assetName;
    EAssetStates m_states = EAssetStates::None;
    int m_refCount = 0;
    std::vector<AssetOperationHandle::CompletedCallback> m_callbacks;
};

/// Provides one asset.
class AssetBundleProvider final : public AssetProviderBase {
public:
    AssetBundleProvider(AssetBundleLoader& owner, std::string assetName, AssetType type)
        : AssetProviderBase(owner, std::move(assetName)), m_type(type) {}

    Asset<AssetBase> AssetObject() const override { return m_assetObject; }
    void ForceSyncLoad() override;
    void Destory() override;

private:
    void BeginLoad(Bundle& bundle) override;
    void CheckLoad() override;

    AssetType m_type;
    std::optional<Pending<Asset<AssetBase>>> m_request;
    Asset<AssetBase> m_assetObject;
};

/// Provides one asset with its sub-assets, such as an atlas with its sprites.
class AssetBundleSubProvider final : public AssetProviderBase {
public:
    AssetBundleSubProvider(AssetBundleLoader& owner, std::string assetName, AssetType type)
        : AssetProviderBase(owner, std::move(assetName)), m_type(type) {}

    std::vector<Asset<AssetBase>> AllAssets() const override { return m_allAssets; }
    void ForceSyncLoad() override;
    void Destory() override;

private:
    void BeginLoad(Bundle& bundle) override;
    void CheckLoad() override;

    AssetType m_type;
    std::optional<Pending<std::vector<Asset<AssetBase>>>> m_request;
    std::vector<Asset<AssetBase>> m_allAssets;
};

/// Opens a scene, and closes it again at the end if it is additive.
class AssetSceneProvider final : public AssetProviderBase {
public:
    AssetSceneProvider(AssetBundleLoader& owner, std::string assetName, SceneInstanceParam param)
        : AssetProviderBase(owner, std::move(assetName)), m_param(param) {}

    /// A scene that was given up is opened afresh: sharing the finished load would report a change that never came.
    bool CanReuse() const override { return RefCount() > 0; }
    float Progress() const override;
    std::shared_ptr<SceneInstance> AssetInstance() const override { return m_instance; }
    void Destory() override;

private:
    void BeginLoad(Bundle& bundle) override;
    void CheckLoad() override;
    void Fail();

    SceneInstanceParam m_param;
    std::shared_ptr<SceneLoad> m_load;
    std::shared_ptr<SceneInstance> m_instance;
};

}  // namespace tide

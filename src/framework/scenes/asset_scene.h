#pragma once

#include <memory>
#include <string>

#include "framework/assets/asset_operation_handle.h"
#include "framework/assets/scene_instance.h"

namespace tide {

/// Receives the loaded scene, or null when the load failed.
using SceneCallback = Callback<std::shared_ptr<SceneInstance>>;

/// One scene that `SceneManager` has loaded or is loading.
class AssetScene {
public:
    explicit AssetScene(std::string location) : m_location(std::move(location)) {}

    const std::string& Location() const { return m_location; }
    /// From 0 to 100, which it reaches only once the scene is open.
    int Progress() const;
    bool IsDone() const { return Progress() == kComplete; }

    /// Does nothing when already loading or loaded.
    void Load(SceneInstanceParam param, SceneCallback callback);
    /// The callback is not called after this.
    void UnLoad() { m_handle.Release(); }

private:
    static constexpr int kComplete = 100;

    std::string m_location;
    ScopedAssetHandle m_handle;
};

}  // namespace tide

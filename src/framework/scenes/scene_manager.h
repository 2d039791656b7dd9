#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/module/module_singleton.h"
#include "framework/scenes/asset_scene.h"

namespace tide {

/// Keeps one main scene and any number of additive ones beside it, each loaded by location.
class SceneManager final : public ModuleSingleton<SceneManager> {
public:
    /// The open scenes stay until the new one replaces them all. A change that is still under way is given up, and
    /// its callback never comes.
    void ChangeMainScene(std::string location, bool activeOnLoad, SceneCallback callback = {});

    void LoadAdditionScene(std::string location, bool activeOnLoad, SceneCallback callback = {});
    void UnLoadAdditionScene(std::string_view location);
    void UnLoadAllAdditionScenes() { m_additionScenes.clear(); }

    /// From 0 to 100. A location that was never asked for gives a warning and 0.
    int GetSceneLoadProgress(std::string_view location) const;
    bool CheckSceneIsDone(std::string_view location) const;

    void OnGUI() override;

private:
    const AssetScene* FindOrWarn(std::string_view location) const;

    std::optional<AssetScene> m_mainScene;
    std::vector<AssetScene> m_additionScenes;
};

}  // namespace tide

/*
 * Tracks the scenes by location and starts their loads. The main scene sits in an optional and the
 * additive ones in a vector, and each AssetScene owns its load, so removing the object is what
 * unloads the scene. The queries all look a location up through FindOrWarn.
 */
#include "framework/scenes/scene_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/console/console_gui.h"
#include "framework/module/orvex_log.h"

namespace tide {

void SceneManager::ChangeMainScene(std::string location, bool activeOnLoad, SceneCallback callback) {
    // The additive scenes leave the list here, before the new scene has loaded, so asking for
    // their progress from now on warns and gives 0.
    UnLoadAllAdditionScenes();
    // Destroys the previous AssetScene, and its handle with it, before the new load starts.
    m_mainScene.emplace(std::move(location))
        .Load({.IsAdditive = false, .ActivateOnLoad = activeOnLoad}, std::move(callback));
}

void SceneManager::LoadAdditionScene(std::string location, bool activeOnLoad, SceneCallback callback) {
    // Compares with the additive scenes only, not with the main one.
    if (std::ranges::find(m_additionScenes, location, &AssetScene::Location) != m_additionScenes.end()) {
        OrvexLog::Warning("The addition scene " + location + " is already load.");
        return;
    }
    // The vector may move this object as it grows; the completion callback that Load sets holds no
    // pointer to it.
    m_additionScenes.emplace_back(std::move(location))
        .Load({.IsAdditive = true, .ActivateOnLoad = activeOnLoad}, std::move(callback));
}

void SceneManager::UnLoadAdditionScene(std::string_view location) {
    std::erase_if(m_additionScenes, [&](const AssetScene& scene) { return scene.Location() == location; });
}

int SceneManager::GetSceneLoadProgress(std::string_view location) const {
    const AssetScene* scene = FindOrWarn(location);
    return scene ? scene->Progress() : 0;
}

bool SceneManager::CheckSceneIsDone(std::string_view location) const {
    const AssetScene* scene = FindOrWarn(location);
    // False both for a scene still loading and for an unknown one, but only the latter warns.
    return scene && scene->IsDone();
}

void SceneManager::OnGUI() {
    ConsoleGUI::Lable("[SceneManager] Main scene : " + (m_mainScene ? m_mainScene->Location() : ""));
    ConsoleGUI::Lable(fmt::format("[SceneManager] Addition scene count : {}", m_additionScenes.size()));
}

const AssetScene* SceneManager::FindOrWarn(std::string_view location) const {
    // The main scene wins if an additive one has the same location.
    if (m_mainScene && m_mainScene->Location() == location) return &*m_mainScene;
    const auto found = std::ranges::find(m_additionScenes, location, &AssetScene::Location);
    if (found != m_additionScenes.end()) return &*found;
    OrvexLog::Warning(fmt::format("Not found scene {}", location));
    return nullptr;
}

}  // namespace tide

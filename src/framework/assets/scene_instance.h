#pragma once

#include <memory>
#include <utility>

#include "engine/scene/scene.h"

namespace tide {

struct SceneInstanceParam {
    /// Beside the open scenes rather than in their place.
    bool IsAdditive = false;
    /// False holds the loaded scene back until `SceneInstance::Activate`.
    bool ActivateOnLoad = true;
};

/// A scene that the asset system has loaded.
class SceneInstance {
public:
    explicit SceneInstance(std::shared_ptr<SceneLoad> load) : m_load(std::move(load)) {}

    /// Null while it is held back.
    Ref<Scene> GetScene() const { return m_load->LoadedScene(); }
    /// Lets a scene that was held back open in the next frame.
    void Activate() { m_load->AllowActivation(); }

private:
    std::shared_ptr<SceneLoad> m_load;
};

}  // namespace tide

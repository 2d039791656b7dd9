#pragma once

#include <string>

#include "engine/core/object.h"

namespace tide {

/// The running level. Its procedure makes a new one for every entry.
class GameWorld final : public Object {
public:
    /// Called once the level's scene has loaded.
    void Init(int levelId, int sceneId) {
        m_levelId = levelId;
        m_sceneId = sceneId;
    }
    void Update() {}
    void Destroy() {}

    int LevelId() const { return m_levelId; }
    int SceneId() const { return m_sceneId; }

    std::string MusicName;

private:
    int m_levelId = 0;
    int m_sceneId = 0;
};

}  // namespace tide

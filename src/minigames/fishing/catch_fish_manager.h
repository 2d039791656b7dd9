#pragma once

#include "engine/core/object.h"
#include "framework/module/singleton.h"

namespace tide {

class GameWorld;

/// The fishing of a level. A scene without fishing waters has none.
class CatchFishManager final : public Singleton<CatchFishManager> {
public:
    /// Fish get entity ids from `nextEntityId` on.
    void Init(Ref<GameWorld> world, int sceneId, int nextEntityId);
    /// A fish has been picked.
    void CheckCurrentAreaFishIsEmpty();

    /// The last cast caught a fish.
    bool m_catchFishSuccess = false;
    bool m_isThrowNet = false;

private:
    Ref<GameWorld> m_world;
    int m_sceneId = 0;
    int m_nextEntityId = 0;
};

}  // namespace tide

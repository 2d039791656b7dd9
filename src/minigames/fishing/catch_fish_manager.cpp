#include "minigames/fishing/catch_fish_manager.h"

#include "level/game_world.h"

namespace tide {

void CatchFishManager::Init(Ref<GameWorld> world, int sceneId, int nextEntityId) {
    m_world = std::move(world);
    m_sceneId = sceneId;
    m_nextEntityId = nextEntityId;
    m_catchFishSuccess = false;
    m_isThrowNet = false;
}

void CatchFishManager::CheckCurrentAreaFishIsEmpty() {
    m_isThrowNet = false;
}

}  // namespace tide

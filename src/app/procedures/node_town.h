#pragma once

#include <memory>

#include "data/procedures/fsm_manager.h"
#include "level/game_world.h"

namespace tide {

/// A level. It owns the level's world, of which there is always one, running or not.
class NodeTown final : public IFsmNode {
public:
    std::string_view Name() const override { return Procedure::kTown; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnHandleMessage(const IEventMessage& message) override;

    Ref<GameWorld> World() const { return m_gameWorld.get(); }

private:
    std::unique_ptr<GameWorld> m_gameWorld = std::make_unique<GameWorld>();
    bool m_initWorld = false;
    int m_levelId = 0;
    int m_sceneId = 0;
};

}  // namespace tide

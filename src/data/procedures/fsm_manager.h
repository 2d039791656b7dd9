#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/fsm/finite_state_machine.h"
#include "framework/module/module_singleton.h"

namespace tide {

class GameWorld;

/// The names of the four procedures.
namespace Procedure {

/// The UI root, the wait for the SDK and the login.
constexpr std::string_view kInit = "NodeInit";
/// The home.
constexpr std::string_view kMain = "NodeMain";
/// A level.
constexpr std::string_view kTown = "NodeTown";
/// Packing the bag after a level.
constexpr std::string_view kPack = "NodePack";

}  // namespace Procedure

/// Knows which procedure the game is in, and switches it. The nodes themselves know every feature, so they live in
/// `app/` and are handed to this module when it is created.
class FsmManager final : public ModuleSingleton<FsmManager> {
public:
    using CreateParameters = std::vector<std::shared_ptr<IFsmNode>>;

    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override { m_fsm.Update(); }

    void StartGame() { m_fsm.Run(Procedure::kInit); }
    void Transition(std::string_view nodeName) { m_fsm.Transition(nodeName); }
    /// Straight to the current node, not over the bus.
    void HandleMessage(const IEventMessage& message) { m_fsm.HandleMessage(message); }

    std::string_view CurrentNodeName() const { return m_fsm.CurrentNodeName(); }
    std::string_view PreviousNodeName() const { return m_fsm.PreviousNodeName(); }
    bool IsInHome() const { return CurrentNodeName() == Procedure::kMain; }
    bool IsInBattle() const { return CurrentNodeName() == Procedure::kTown; }
    bool IsInGame() const { return IsInBattle() || CurrentNodeName() == Procedure::kPack; }

    /// The level's world, whether or not a level is running. The level's node owns it and tells of each new one.
    Ref<tide::GameWorld> GameWorld() const { return m_gameWorld; }
    void SetGameWorld(Ref<tide::GameWorld> world) { m_gameWorld = std::move(world); }

private:
    FiniteStateMachine m_fsm;
    Ref<tide::GameWorld> m_gameWorld;
};

}  // namespace tide

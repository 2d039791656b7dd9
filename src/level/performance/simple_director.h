#pragma once

#include <deque>
#include <memory>

#include "engine/core/object.h"

namespace tide {

class ActionNode;
class EntityPickupObject;
class EntityPlayer;
struct ActionDataNode;

/// Plays the pick-up performance of a tapped object: it turns the object's authored steps into nodes, runs them one
/// after another and tells the HUD while it does. Every top-level step takes at least one frame.
class SimpleDirector final {
public:
    SimpleDirector();
    ~SimpleDirector();

    /// Sets the pair that the nodes built next will act on.
    void SetActor(Ref<EntityPlayer> player, Ref<EntityPickupObject> pickItem);
    Ref<EntityPlayer> GetPlayer() const { return m_player; }
    Ref<EntityPickupObject> GetPickup() const { return m_pickItem; }
    bool IsPerforming() const { return m_isPerforming; }

    /// Starts the performance of the current object.
    void Action();
    void ParseAndDoPerformance();
    std::unique_ptr<ActionNode> ParseAction(const ActionDataNode& data);
    void DoPerform();
    void OnUpdate(float dt);

    /// Drops what is left of the performance and plays its end alone.
    void DoRevert();
    /// Drops the steps still to run, the end among them; the running one is left to finish.
    void DoExit();
    void OnDestory() {}

private:
    /// Set, though the object's entity may be gone while the end of its performance runs.
    bool HasActors() const;
    void EnterNextNode();
    void ClearNodes();
    void DropCurrentNode();
    void SetPerforming(bool performing);

    Ref<EntityPlayer> m_player;
    Ref<EntityPickupObject> m_pickItem;
    bool m_isPerforming = false;
    std::deque<std::unique_ptr<ActionNode>> m_actionNodes;
    std::unique_ptr<ActionNode> m_actionNode;
};

}  // namespace tide

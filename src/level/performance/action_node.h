#pragma once

#include <string>

#include "engine/core/object.h"

namespace tide {

class EntityObject;
class EntityObjectPincer;
class EntityPickupObject;
class EntityPlayer;
class Node;
class SimpleDirector;
struct CfgObjectTable;

/// One step of a pick-up performance while it plays. A node is built when its performance starts, runs from
/// `OnEnter` and is finished once `CanDoNext` holds; it runs only once. It acts on the player and the object that its
/// director had when it was built. Callbacks of tweens and messages are bound to the node, so those of a node that
/// its director has dropped never arrive.
class ActionNode : public Object {
public:
    explicit ActionNode(SimpleDirector& director);

    virtual void OnEnter() { m_isAction = true; }
    /// Whether the node is running and not paused. Composites and nodes that follow something each frame do their
    /// work here.
    virtual bool OnUpdate(float /*dt*/) { return m_isAction && !m_isPause; }
    virtual void OnPause() { m_isPause = true; }
    virtual void OnResume() { m_isPause = false; }
    virtual void OnExit() { m_isAction = false; }

    /// Finished: neither running nor paused.
    bool CanDoNext() const { return !m_isAction && !m_isPause; }
    bool IsAction() const { return m_isAction; }
    bool IsPause() const { return m_isPause; }

    /// Set by no node.
    int ActionType = 0;

protected:
    /// The object's row; null once the object is gone.
    const CfgObjectTable* ObjectRow() const;
    /// The left hand, or with `useRight` the right one that suits the object: the second right hand for an object
    /// that is taken by hand.
    EntityObjectPincer* ChosenHand(bool useRight) const;
    /// The right hand that suits the object.
    EntityObjectPincer* RightHand() const;
    /// Null when the object is gone.
    Ref<Node> ObjectRoot() const;
    /// An empty name, or one that the model lacks, plays nothing.
    static void PlayAnim(const EntityObject* entity, const std::string& name, float fade);

    /// The director owns its nodes, so it outlives them.
    SimpleDirector& m_director;
    Ref<EntityPlayer> m_player;
    Ref<EntityPickupObject> m_pickItem;

private:
    bool m_isAction = false;
    bool m_isPause = false;
};

}  // namespace tide

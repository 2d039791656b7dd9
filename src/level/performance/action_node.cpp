/*
 * Gives the steps their shared access to the performance's player and object. The constructor
 * takes both from the director once, and the helpers look up the row, hands and root from them at
 * each call, returning null when something on the way is missing.
 */
#include "level/performance/action_node.h"

#include "data/config/object_tables.h"
#include "level/entities/entity_animation.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/performance/simple_director.h"

namespace tide {
namespace {

constexpr int kGrabByHand = 2;

}  // namespace

ActionNode::ActionNode(SimpleDirector& director)
    : m_director(director), m_player(director.GetPlayer()), m_pickItem(director.GetPickup()) {}

const CfgObjectTable* ActionNode::ObjectRow() const {
    return m_pickItem && m_pickItem->Avatar() ? m_pickItem->Avatar()->TabAvatar() : nullptr;
}

EntityObjectPincer* ActionNode::ChosenHand(bool useRight) const {
    if (!m_player) return nullptr;
    return useRight ? RightHand() : m_player->leftHand.get();
}

EntityObjectPincer* ActionNode::RightHand() const {
    if (!m_player) return nullptr;
    const CfgObjectTable* row = ObjectRow();
    // A Grab_type of 2 picks rightHand2. Other values, and a missing row, pick rightHand.
    return row && row->Grab_type == kGrabByHand ? m_player->rightHand2.get() : m_player->rightHand.get();
}

Ref<Node> ActionNode::ObjectRoot() const {
    return m_pickItem ? m_pickItem->Root() : nullptr;
}

void ActionNode::PlayAnim(const EntityObject* entity, const std::string& name, float fade) {
    // The entity may be null, so callers can pass a hand without checking it.
    if (entity && !name.empty() && entity->CharAnim()) entity->CharAnim()->Play(name, fade, 0);
}

}  // namespace tide

#include "level/performance/action_particle.h"

#include "engine/scene/node.h"
#include "framework/pools/spawn_game_object.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/game_world_base.h"

namespace tide {
namespace {

/// Puts the copy in place once it is there. It is bound to nothing: the node has long finished by then, and a copy
/// that was given back meanwhile drops this call with its loan.
void Place(const Ref<Node>& particle, const Ref<EntityPickupObject>& object, bool follow, Vec3 offset) {
    if (!particle || !object) return;
    if (follow) {
        particle->SetParent(object->Root(), Keep::World);
        particle->SetLocalPosition(offset);
    } else {
        const Vec3 at = object->RootParticle()->Position();
        particle->SetParent(nullptr, Keep::World);
        particle->SetPosition(Vec3(at.x, 0, at.z) + offset);
    }
    particle->SetActive(true);
}

}  // namespace

ActionParticle::ActionParticle(SimpleDirector& director, std::string name, bool isFollow, Vec3 offset, bool isRemove)
    : ActionNode(director), m_name(std::move(name)), m_isFollow(isFollow), m_offset(offset), m_isRemove(isRemove) {}

void ActionParticle::OnEnter() {
    ActionNode::OnEnter();
    if (const Ref<GameWorldBase> world = m_player ? m_player->World() : nullptr) {
        if (m_isRemove) {
            world->RestoreParticle(m_name);
        } else {
            const SpawnGameObject loan = world->SpawnParticle(m_name);
            loan.Completed([object = m_pickItem, follow = m_isFollow, offset = m_offset](Ref<Node> particle) {
                Place(particle, object, follow, offset);
            });
        }
    }
    OnExit();
}

}  // namespace tide

/*
 * Ties a find to its bag model. `Create` starts the load, `OnPrepareAvatar` gives the model's
 * controller the entity id, and `Freeze` and `OnDestroy` cut the tie by setting that id to 0.
 */
#include "level/bag/entity_drag_object.h"

#include "engine/physics/body.h"
#include "engine/scene/node.h"
#include "framework/util/game_log.h"
#include "level/bag/entity_drag_controller.h"
#include "level/entities/entity_avatar.h"
#include "platform/format.h"

namespace tide {

void EntityDragObject::Create(const PackItemInfo& itemInfo, Vec3 position, Quat rotation) {
    // Stored first, so `ItemId()` is right whenever the model gets prepared.
    m_itemInfo = itemInfo;
    EntityObject::Create(nullptr, itemInfo.ObjectId, position, ToEuler(rotation), AvatarType::BagAvatar);
}

Ref<Node> EntityDragObject::Model() const {
    return Avatar() ? Avatar()->GameObj() : nullptr;
}

void EntityDragObject::OnPrepareAvatar() {
    const Ref<Node> model = Model();
    if (!model) return;
    m_controller = model->GetInTree<EntityDragController>(Search::All);
    if (!m_controller) {
        GameLog::Warning(Format("The bag model of object {0} has no EntityDragController", ItemId()));
        return;
    }
    m_controller->SetEnabled(true);
    m_controller->SetEntityId(EntityID());
    // A flag left over from an earlier use would make the bag manager throw the find out on its
    // next pass.
    m_controller->IsOutOfBag = false;
    // A model from the pool keeps what it was doing when it was given back.
    if (const Ref<Body> body = m_controller->GetBody()) {
        body->SetVelocity(Vec3(0));
        body->SetKinematic(false);
    }
    const Vec3 at = model->Position();
    // This lies under the out-of-bag height of -1, which is not checked while the object is
    // dragged. If the finger has already lifted, the find counts as fallen out and returns to the
    // cards.
    model->SetPosition(Vec3(at.x, kPrepareHeight, at.z));
}

void EntityDragObject::Freeze() {
    if (!m_controller) return;
    // Id 0 makes the controller refuse pointers and stop following touches.
    m_controller->SetEntityId(0);
    if (const Ref<Body> body = m_controller->GetBody()) body->SetKinematic(true);
}

void EntityDragObject::OnDestroy() {
    if (m_controller) {
        m_controller->IsOutOfBag = false;
        m_controller->SetEntityId(0);
    }
    m_controller = nullptr;
}

}  // namespace tide

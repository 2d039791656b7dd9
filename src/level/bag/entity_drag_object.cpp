#include "level/bag/entity_drag_object.h"

#include "data/config/object_tables.h"
#include "engine/scene/template.h"
#include "framework/assets/resource_manager.h"
#include "framework/util/game_log.h"
#include "level/bag/entity_drag_controller.h"
#include "platform/format.h"

namespace tide {

std::unique_ptr<EntityDragObject> EntityDragObject::Create(int entityId, const PackItemInfo& itemInfo, Vec3 position,
                                                           Quat rotation) {
    std::unique_ptr<EntityDragObject> entity(new EntityDragObject(entityId, itemInfo));
    entity->m_position = position;
    entity->m_rotation = rotation;
    const CfgObjectTable* row = CfgObject::TryFind(itemInfo.ObjectId);
    if (!row || row->Bag_res.empty()) {
        GameLog::Warning(Format("Object {0} has no bag model", itemInfo.ObjectId));
        return entity;
    }
    EntityDragObject* raw = entity.get();
    entity->m_handle = ResourceManager::Instance()->LoadAssetAsync<Template>(kModelFolder + row->Bag_res);
    entity->m_handle.Completed(Bind(raw, &EntityDragObject::OnPrepareAvatar));
    return entity;
}

EntityDragObject::~EntityDragObject() {
    // A model that outlives its entity, as a packed one does, no longer answers to the finger.
    if (m_controller) {
        m_controller->IsOutOfBag = false;
        m_controller->SetEntityId(0);
    }
}

void EntityDragObject::OnPrepareAvatar(const AssetOperationHandle& handle) {
    m_model = handle.InstantiateObject();
    m_handle.Release();
    if (!m_model) return;
    m_model->SetPosition(Vec3(m_position.x, kPrepareHeight, m_position.z));
    m_model->SetRotation(m_rotation);
    m_controller = m_model->GetInTree<EntityDragController>(Search::All);
    if (!m_controller) {
        GameLog::Warning(Format("The bag model of object {0} has no EntityDragController", ItemId()));
        return;
    }
    m_controller->SetEnabled(true);
    m_controller->SetEntityId(m_entityId);
}

void EntityDragObject::DestroyModel() {
    if (m_controller) m_controller->IsOutOfBag = false;
    if (m_model) {
        m_model->SetActive(false);
        m_model->Destroy();
    }
}

}  // namespace tide

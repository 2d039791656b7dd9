#pragma once

#include <memory>

#include "engine/core/maths.h"
#include "level/entities/entity_object.h"
#include "level/pack_item_info.h"

namespace tide {

class EntityDragController;

/// A find in the bag scene, with its bag model ("Entity/BagEntity/" + `Bag_res`), which is made where the finger is and
/// then follows it or tumbles under physics. It belongs to no level world; the bag stage owns it.
class EntityDragObject final : public EntityObject {
public:
    /// Where a model waits until the finger places it, below the floor and out of sight.
    static constexpr float kPrepareHeight = -1.1f;

    explicit EntityDragObject(int entityId) : EntityObject(entityId) {}

    /// Makes the root at the point and starts loading the model.
    void Create(const PackItemInfo& itemInfo, Vec3 position, Quat rotation);

    int EntityId() const { return EntityID(); }
    const PackItemInfo& ItemInfo() const { return m_itemInfo; }
    int ItemId() const { return m_itemInfo.ObjectId; }
    /// Null while the model loads, and if it has none.
    Ref<Node> Model() const;
    /// Null while the model loads, and if the model lacks one.
    Ref<EntityDragController> Controller() const { return m_controller; }

    void BeginDrag() { m_isDragging = true; }
    void EndDrag() { m_isDragging = false; }
    bool IsDragging() const { return m_isDragging; }
    /// Stops the model from answering to the finger, as for a find that has been packed.
    void Freeze();

private:
    void OnPrepareAvatar() override;
    void OnDestroy() override;

    PackItemInfo m_itemInfo;
    Ref<EntityDragController> m_controller;
    bool m_isDragging = false;
};

}  // namespace tide

#pragma once

#include <memory>

#include "engine/core/maths.h"
#include "engine/scene/node.h"
#include "framework/assets/asset_operation_handle.h"
#include "level/pack_item_info.h"

namespace tide {

class EntityDragController;
struct CfgObjectTable;

/// A find in the bag scene: its bag model ("Entity/BagEntity/" + `Bag_res`), which is made where the finger is and
/// then follows it or tumbles under physics. The bag stage owns it; it ends when it falls out or the bag is packed.
class EntityDragObject final : public Object {
public:
    static constexpr const char* kModelFolder = "Entity/BagEntity/";
    /// Where a model waits until it is placed under the finger, below the floor and out of sight.
    static constexpr float kPrepareHeight = -1.1f;

    static std::unique_ptr<EntityDragObject> Create(int entityId, const PackItemInfo& itemInfo, Vec3 position,
                                                    Quat rotation);
    ~EntityDragObject() override;

    int EntityId() const { return m_entityId; }
    const PackItemInfo& ItemInfo() const { return m_itemInfo; }
    int ItemId() const { return m_itemInfo.ObjectId; }
    /// Null while the model loads, and if it has none.
    Ref<Node> Model() const { return m_model; }
    Ref<EntityDragController> Controller() const { return m_controller; }
    bool IsModelReady() const { return bool(m_model); }

    void BeginDrag() { m_isDragging = true; }
    void EndDrag() { m_isDragging = false; }
    bool IsDragging() const { return m_isDragging; }

    /// Removes the model from the scene.
    void DestroyModel();

private:
    EntityDragObject(int entityId, const PackItemInfo& itemInfo) : m_entityId(entityId), m_itemInfo(itemInfo) {}
    void OnPrepareAvatar(const AssetOperationHandle& handle);

    int m_entityId;
    PackItemInfo m_itemInfo;
    Vec3 m_position{0};
    Quat m_rotation{1, 0, 0, 0};
    ScopedAssetHandle m_handle;
    Ref<Node> m_model;
    Ref<EntityDragController> m_controller;
    bool m_isDragging = false;
};

}  // namespace tide

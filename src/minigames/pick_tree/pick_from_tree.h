#pragma once

#include <vector>

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace tide {

class GameWorld;
class MeshCollider;

/// On the model of a tree whose fruit is picked in a close-up of the tree. A tap on its colliders swings the camera
/// to it and opens the picking window; the fruit themselves are level objects of their own (Part of the tree only
/// through their pool row's `Belong`). The tree is no find.
class PickFromTree final : public Component, public ClickHandler {
public:
    /// When the tree's model is ready: its pool row's id and object id.
    void Init(int poolId, int objectId);
    int PoolId() const { return m_treeID; }
    int ObjectId() const { return m_treeObjectID; }

    void OnPointerClick(const PointerEvent& event) override;
    /// Where the camera looks: the camera point as if the tree had its natural size.
    Vec3 LookPoint() const;

    void Describe(Fields& fields) override;

    Ref<Node> m_cameraPoint;

private:
    int m_treeID = 0;
    int m_treeObjectID = 0;
    std::vector<Ref<MeshCollider>> m_meshCollider;
};

}  // namespace tide

/*
 * Turns a tap on the tree into a close-up run by `PickFromTreeManager`. `Init` gathers the
 * colliders and registers the tree under its pool id, so that the manager can also pass on taps
 * made on the fruit. A tap is dropped while the level is busy or a view is on.
 */
#include "minigames/pick_tree/pick_from_tree.h"

#include "engine/physics/mesh_collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "level/entities/entity_player.h"
#include "level/game_world.h"
#include "level/performance/simple_director.h"
#include "minigames/pick_tree/pick_from_tree_manager.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_COMPONENT(PickFromTree);

void PickFromTree::Init(int poolId, int objectId) {
    m_treeID = poolId;
    m_treeObjectID = objectId;
    m_meshCollider = GetNode().GetAllInTree<MeshCollider>(Search::All);
    PickFromTreeManager::Instance()->AddTree(poolId, this);
}

Vec3 PickFromTree::LookPoint() const {
    if (!m_cameraPoint) return GetNode().Position();
    const Vec3 placed = m_cameraPoint->LocalPosition();
    const Vec3 scale = GetNode().LocalScale();
    // A tree of no size has no sensible look point; keep the authored one.
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) return m_cameraPoint->Position();
    // Dividing by the tree's scale cancels it: for a point directly under a tree scaled by 2, an
    // offset of 4 becomes 2 and lands 4 away again. The point is put back at once, so repeated
    // calls give the same result.
    m_cameraPoint->SetLocalPosition(placed / scale);
    const Vec3 look = m_cameraPoint->Position();
    m_cameraPoint->SetLocalPosition(placed);
    return look;
}

void PickFromTree::OnPointerClick(const PointerEvent& /*event*/) {
    PickFromTreeManager& manager = *PickFromTreeManager::Instance();
    const Ref<GameWorld> world = manager.World();
    if (!world) return;
    const bool performing = (world->director && world->director->IsPerforming()) ||
                            (world->parallelDirector && world->parallelDirector->IsPerforming());
    if (performing || (world->player && world->player->IsMoving()) || world->IsMoving || manager.HaveStartPick()) {
        return;
    }
    if (!manager.HavePickItem(m_treeID)) {
        UITools::ShowTipsText("已经摘完了");
        return;
    }
    // The colliders go first, because `TransLookAtTree` switches off the ones the manager holds.
    manager.SetTreeCollider(m_meshCollider);
    manager.TransLookAtTree(m_treeObjectID, LookPoint());
}

void PickFromTree::Describe(Fields& fields) {
    fields("cameraPoint", m_cameraPoint);
}

}  // namespace tide

/*
 * Runs the close-up of a tree from tap to return. `TransLookAtTree` starts the camera,
 * `OnLooKDone` opens the window and allows picking, `EndLookAtTree` sends the camera back and
 * `OnEndLookDone` restores colliders and HUD. `m_haveStartPick` stays set over the whole trip,
 * `m_canPickItem` just from arrival to the way back.
 */
#include "minigames/pick_tree/pick_from_tree_manager.h"

#include <algorithm>

#include "engine/physics/mesh_collider.h"
#include "level/game_world.h"
#include "level/hud/ui_main.h"
#include "minigames/pick_tree/pick_from_tree.h"
#include "minigames/pick_tree/ui_pick_from_tree.h"
#include "ui/ui_tools.h"

namespace tide {

void PickFromTreeManager::Init(Ref<GameWorld> world) {
    m_treeDic.clear();
    m_trees.clear();
    m_gameWorld = std::move(world);
    m_treeCollider.clear();
    m_canPickItem = false;
    m_isDonePick = false;
    m_haveStartPick = false;
}

void PickFromTreeManager::AddPickItem(int treeID, int itemID) {
    m_treeDic[treeID].push_back(itemID);
}

void PickFromTreeManager::RemovePickItem(int treeID, int itemID) {
    const auto tree = m_treeDic.find(treeID);
    if (tree == m_treeDic.end()) return;
    std::vector<int>& items = tree->second;
    if (const auto item = std::ranges::find(items, itemID); item != items.end()) items.erase(item);
}

bool PickFromTreeManager::HavePickItem(int treeID) const {
    const auto tree = m_treeDic.find(treeID);
    return tree != m_treeDic.end() && !tree->second.empty();
}

void PickFromTreeManager::CheckHavePickItem(int treeID, int itemID) {
    RemovePickItem(treeID, itemID);
    // A tree id that was never registered has no fruit either and goes on as emptied.
    if (HavePickItem(treeID)) return;
    // Stays set until the next `Init`, so that the camera's return can run the end test.
    m_isDonePick = true;
    UITools::CloseWindow<UIPickFromTree>();
    if (m_haveStartPick) {
        EndLookAtTree();
    } else if (m_gameWorld) {
        // The player went back before this pick-up ended: no view will end to run the test.
        m_gameWorld->ToJudgeGameOver();
    }
}

void PickFromTreeManager::TapTree(int treeID) {
    const auto tree = m_trees.find(treeID);
    if (tree != m_trees.end() && tree->second) tree->second->OnPointerClick(PointerEvent{});
}

void PickFromTreeManager::TransLookAtTree(int objectID, Vec3 point) {
    m_haveStartPick = true;
    ShowHud(false);
    SetCollidersEnabled(false);
    if (!m_gameWorld) return;
    m_gameWorld->TransLookAtTree(objectID, 0, point, [] { PickFromTreeManager::Instance()->OnLooKDone(); });
}

void PickFromTreeManager::EndLookAtTree() {
    // Picking stops at once, while `m_haveStartPick` holds until the camera is back and keeps
    // other trees from being tapped.
    m_canPickItem = false;
    // Without a level there is no camera move to wait for, so the clean-up runs directly.
    if (!m_gameWorld) return OnEndLookDone();
    m_gameWorld->EndLookAtTree([] { PickFromTreeManager::Instance()->OnEndLookDone(); });
}

void PickFromTreeManager::OnLooKDone() {
    // A view that is already over must not open the window when the camera reports late.
    if (!m_haveStartPick) return;
    m_canPickItem = true;
    UITools::OpenWindow<UIPickFromTree>(m_gameWorld);
}

void PickFromTreeManager::OnEndLookDone() {
    m_haveStartPick = false;
    m_canPickItem = false;
    SetCollidersEnabled(true);
    ShowHud(true);
    if (m_isDonePick && m_gameWorld) m_gameWorld->ToJudgeGameOver();
}

void PickFromTreeManager::SetCollidersEnabled(bool enabled) const {
    for (const Ref<MeshCollider>& collider : m_treeCollider) {
        if (collider) collider->SetEnabled(enabled);
    }
}

void PickFromTreeManager::ShowHud(bool shown) {
    if (const Ref<UIMain> hud = UITools::GetWindow<UIMain>(); hud && hud->Go()) hud->Go()->SetActive(shown);
}

}  // namespace tide

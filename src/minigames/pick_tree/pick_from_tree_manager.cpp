#include "minigames/pick_tree/pick_from_tree_manager.h"

#include <algorithm>

#include "level/camera/third_person_camera.h"
#include "level/game_world.h"
#include "ui/ui_tools.h"

namespace tide {

void PickFromTreeManager::Init(Ref<GameWorld> world) {
    m_world = std::move(world);
    m_treeItems.clear();
    m_doneTrees.clear();
    m_canPickItem = false;
}

void PickFromTreeManager::AddPickItem(int treeId, int itemId) {
    m_treeItems[treeId].push_back(itemId);
}

void PickFromTreeManager::CheckHavePickItem(int treeId, int itemId) {
    const auto tree = m_treeItems.find(treeId);
    if (tree == m_treeItems.end()) return;
    std::vector<int>& items = tree->second;
    if (const auto item = std::ranges::find(items, itemId); item != items.end()) items.erase(item);
    if (!items.empty()) return;
    m_doneTrees.push_back(treeId);
    m_canPickItem = false;
    UITools::CloseWindow("UIPickFromTree");
    if (!m_world) return;
    // Once the camera is back, the level may be clear.
    if (m_world->followCamera && m_world->followCamera->IsLookAtTree()) {
        m_world->EndLookAtTree(Bind(m_world.Get(), [world = m_world] { world->ToJudgeGameOver(); }));
    } else {
        m_world->ToJudgeGameOver();
    }
}

bool PickFromTreeManager::IsTreeDone(int treeId) const {
    return std::ranges::find(m_doneTrees, treeId) != m_doneTrees.end();
}

}  // namespace tide

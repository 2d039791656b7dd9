#pragma once

#include <map>
#include <vector>

#include "engine/core/object.h"
#include "framework/module/singleton.h"

namespace tide {

class GameWorld;

/// The items hanging in the level's trees, by tree.
class PickFromTreeManager final : public Singleton<PickFromTreeManager> {
public:
    /// Forgets the trees of the last level.
    void Init(Ref<GameWorld> world);
    void AddPickItem(int treeId, int itemId);
    /// The item was picked; an emptied tree is done.
    void CheckHavePickItem(int treeId, int itemId);
    bool IsTreeDone(int treeId) const;

    /// Taps on hanging items count only while this is set.
    bool m_canPickItem = false;

private:
    Ref<GameWorld> m_world;
    std::map<int, std::vector<int>> m_treeItems;
    std::vector<int> m_doneTrees;
};

}  // namespace tide

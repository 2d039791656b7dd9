#pragma once

#include <map>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "framework/module/singleton.h"

namespace tide {

class GameWorld;
class MeshCollider;
class PickFromTree;

/// The trees of the running level whose fruit is picked in a close-up, and the one close-up that may be on. The
/// level registers each fruit under its tree while it spawns and reports each picked one; a tap on a tree starts the
/// view, the last fruit or the window's Back ends it.
class PickFromTreeManager final : public Singleton<PickFromTreeManager> {
public:
    /// At level start, before spawning: forgets the last level.
    void Init(Ref<GameWorld> world);
    void AddPickItem(int treeID, int itemID);
    /// A fruit's pick-up is over: an emptied tree ends the view, and once the camera is back the level may be clear.
    void CheckHavePickItem(int treeID, int itemID);
    bool HavePickItem(int treeID) const;
    void RemovePickItem(int treeID, int itemID);

    /// Hides the HUD and turns the camera to the tree; the window opens when it arrives.
    void TransLookAtTree(int objectID, Vec3 point);
    /// Turns the camera back; the HUD returns when it arrives.
    void EndLookAtTree();
    void OnLooKDone();
    void OnEndLookDone();

    bool CanPickItem() const { return m_canPickItem; }
    bool HaveStartPick() const { return m_haveStartPick; }
    bool IsDonePick() const { return m_isDonePick; }
    void SetTreeCollider(std::vector<Ref<MeshCollider>> colliders) { m_treeCollider = std::move(colliders); }
    /// A tree's model, once it is ready.
    void AddTree(int treeID, Ref<PickFromTree> tree) { m_trees[treeID] = std::move(tree); }
    /// A tap on a fruit outside the close-up counts as a tap on its tree.
    void TapTree(int treeID);
    Ref<GameWorld> World() const { return m_gameWorld; }

    /// Taps on hanging fruit count only while this is set.
    bool m_canPickItem = false;

private:
    void SetCollidersEnabled(bool enabled) const;
    static void ShowHud(bool shown);

    Ref<GameWorld> m_gameWorld;
    std::map<int, std::vector<int>> m_treeDic;
    std::map<int, Ref<PickFromTree>> m_trees;
    bool m_isDonePick = false;
    std::vector<Ref<MeshCollider>> m_treeCollider;
    bool m_haveStartPick = false;
};

}  // namespace tide

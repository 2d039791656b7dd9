#pragma once

#include <map>
#include <vector>

#include "engine/core/object.h"
#include "framework/module/singleton.h"

namespace tide {

class EntityPickupObject;
class Node;

/// The level's blind boxes and what lies in each.
class OpenBlindBoxManager final : public Singleton<OpenBlindBoxManager> {
public:
    /// Forgets the boxes of the last level.
    void Init();
    /// An object that belongs in a box, to be put there once everything has spawned.
    void AddPearl(Ref<EntityPickupObject> object);
    void AddBlindBoxRoot(int poolId, Ref<Node> root);
    /// Puts every remembered object in its box, hidden.
    void AddBlindBoxContent();
    /// Shows what lies in the box; false when it holds nothing.
    bool ShowPearl(int boxPoolId);
    /// An emptied box is forgotten and its game ends.
    void RemoveBlindBoxContent(int boxPoolId, Ref<EntityPickupObject> object);
    /// Forgets the box: what it still holds stays hidden for the rest of the level.
    void RemoveBlindBox(int boxPoolId);
    bool HasBlindBox(int boxPoolId) const { return m_boxes.contains(boxPoolId); }

    std::vector<Ref<EntityPickupObject>> GetContents(int boxPoolId) const;

private:
    struct Box {
        Ref<Node> root;
        std::vector<Ref<EntityPickupObject>> contents;
    };

    std::map<int, Box> m_boxes;
    std::vector<Ref<EntityPickupObject>> m_pearls;
};

}  // namespace tide

#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "level/pack_item_info.h"
#include "platform/ordered_map.h"

namespace tide {

class EntityDragObject;
struct CfgLevelTable;

/// What a level hands to the bag stage.
struct BagHandOver {
    const CfgLevelTable* level = nullptr;
    std::vector<PackItemInfo> finds;
    bool isTaskOver = false;
    int powerLeft = 0;
};

/// The state of the bag stage, which lasts for the whole run: the finds that lie in the bag, the one that follows the
/// finger, and the settle timer that freezes the pile a while after the last drag so that it stops jittering. Entity
/// ids count on from one stage to the next, so the first find ever dragged is entity 1.
namespace BagManager {

/// Seconds after the last drag until the pile turns still.
constexpr float kSettleSeconds = 2.5f;

/// The level fills it just before the stage begins, and it is emptied when the stage ends.
BagHandOver& GetObjectList();

/// Makes the bag object of a find at a world point, following the finger. Its model loads by itself.
Ref<EntityDragObject> CreateDragObject(const PackItemInfo& itemInfo, Vec3 position, Quat rotation = Quat(1, 0, 0, 0));
/// The stage's step in each frame: settles the pile and sends back what fell out.
void Update();
/// Object id to the summed count of what lies in the bag; empties the bag.
OrderedMap<int, int> PackBagItemIds();
/// Forgets the objects in the bag without packing them, as when the stage is left.
void ClearBag();

/// The objects in the bag, in the order they came.
const std::vector<Ref<EntityDragObject>>& BagObjects();
/// The entity id of the object that follows the finger; 0 for none.
int CurrentDragObjId();
void SetCurrentDragObjId(int entityId);
/// The id that the next object gets.
int NextObjId();
bool IsDraging();
void SetDraging(bool dragging);
/// Whether the pile has been still for the settle time.
bool IsSettled();

}  // namespace BagManager

}  // namespace tide

#include "level/bag/bag_manager.h"

#include <memory>

#include "engine/physics/body.h"
#include "framework/events/event_manager.h"
#include "framework/time/timer.h"
#include "level/bag/bag_event.h"
#include "level/bag/entity_drag_controller.h"
#include "level/bag/entity_drag_object.h"
#include "platform/clock.h"
#include "platform/slot.h"

namespace tide::BagManager {
namespace {

struct BagState {
    BagHandOver handOver;
    std::vector<std::unique_ptr<EntityDragObject>> objects;
    /// Kept beside `objects`, for callers that only look.
    std::vector<Ref<EntityDragObject>> refs;
    int objId = 1;
    int currentDragObjId = 0;
    Timer delayMoveTimer = Timer::CreateOnceTimer(kSettleSeconds);
    bool isDraging = false;
};
Slot<BagState> g_bag;

void SyncRefs(BagState& bag) {
    bag.refs.clear();
    for (const auto& object : bag.objects) bag.refs.emplace_back(object.get());
}

/// Ends the entity. A packed find's model stays in the bag for the victory, and goes with the stage's scene.
void Forget(BagState& bag, std::size_t index, bool destroyModel) {
    std::unique_ptr<EntityDragObject> object = std::move(bag.objects[index]);
    bag.objects.erase(bag.objects.begin() + static_cast<std::ptrdiff_t>(index));
    SyncRefs(bag);
    if (destroyModel) object->DestroyModel();
    Retire(std::move(object));
}

void ForgetAll(BagState& bag, bool destroyModels) {
    while (!bag.objects.empty()) Forget(bag, bag.objects.size() - 1, destroyModels);
    bag.currentDragObjId = 0;
    bag.isDraging = false;
}

}  // namespace

BagHandOver& GetObjectList() {
    return g_bag->handOver;
}

Ref<EntityDragObject> CreateDragObject(const PackItemInfo& itemInfo, Vec3 position, Quat rotation) {
    BagState& bag = *g_bag;
    const int entityId = bag.objId++;
    bag.objects.push_back(EntityDragObject::Create(entityId, itemInfo, position, rotation));
    const Ref<EntityDragObject> object(bag.objects.back().get());
    SyncRefs(bag);
    bag.currentDragObjId = entityId;
    SendMessage(BagEvent::InBagitemChangeEvent{.ItemId = itemInfo.ObjectId, .ItemNum = itemInfo.ObjectNum, .Ratio = 1});
    return object;
}

void Update() {
    BagState& bag = *g_bag;
    if (bag.isDraging) bag.delayMoveTimer.Reset();
    bag.delayMoveTimer.Update(Clock::Delta());
    const bool settled = bag.delayMoveTimer.IsOver;
    for (std::size_t i = bag.objects.size(); i-- > 0;) {
        if (i >= bag.objects.size()) continue;  // A listener below may have emptied the bag.
        EntityDragObject& object = *bag.objects[i];
        const Ref<EntityDragController> controller = object.Controller();
        if (!controller) continue;
        // The object under the finger is held by its controller.
        if (const Ref<Body> body = controller->GetBody(); body && object.EntityId() != bag.currentDragObjId) {
            body->SetKinematic(settled);
        }
        if (!controller->IsOutOfBag) continue;
        const int id = object.ItemId();
        const int num = object.ItemInfo().ObjectNum;
        Forget(bag, i, true);
        SendMessage(BagEvent::BackToContainerEvent{.ItemId = id, .ItemNum = num});
        SendMessage(BagEvent::InBagitemChangeEvent{.ItemId = id, .ItemNum = num, .Ratio = -1});
    }
}

OrderedMap<int, int> PackBagItemIds() {
    BagState& bag = *g_bag;
    OrderedMap<int, int> packed;
    for (const auto& object : bag.objects) packed[object->ItemId()] += object->ItemInfo().ObjectNum;
    ForgetAll(bag, false);
    return packed;
}

void ClearBag() {
    ForgetAll(*g_bag, true);
}

const std::vector<Ref<EntityDragObject>>& BagObjects() {
    return g_bag->refs;
}

int CurrentDragObjId() {
    return g_bag->currentDragObjId;
}

void SetCurrentDragObjId(int entityId) {
    g_bag->currentDragObjId = entityId;
}

int NextObjId() {
    return g_bag->objId;
}

bool IsDraging() {
    return g_bag->isDraging;
}

void SetDraging(bool dragging) {
    g_bag->isDraging = dragging;
}

bool IsSettled() {
    return g_bag->delayMoveTimer.IsOver;
}

}  // namespace tide::BagManager

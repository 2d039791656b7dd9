/*
 * Keeps the finds of the bag stage in one shared slot behind free functions. A find enters through
 * `CreateDragObject`, is checked in each `Update`, and leaves either by falling out, which ends it
 * and sends two messages, or through `PackBagItemIds`, which freezes it and keeps it aside until
 * `ClearBag`. The drag controllers write the dragged id and the dragging flag; `Update` reads both
 * to hold back the settle timer and to spare the dragged find.
 */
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
    /// Packed finds, which stay in the bag for the victory and go when the stage ends.
    std::vector<std::unique_ptr<EntityDragObject>> packed;
    /// Kept beside `objects`, for callers that only look.
    std::vector<Ref<EntityDragObject>> refs;
    // Starts at 1 because 0 stands for "none" in `currentDragObjId`; `ClearBag` leaves it alone,
    // so ids are not used twice.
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

void End(std::unique_ptr<EntityDragObject> object) {
    object->Destroy();
    Retire(std::move(object));
}

/// Takes the object out of the bag's list.
std::unique_ptr<EntityDragObject> Take(BagState& bag, std::size_t index) {
    // Moved out before the erase, which would otherwise delete the object together with its slot.
    std::unique_ptr<EntityDragObject> object = std::move(bag.objects[index]);
    bag.objects.erase(bag.objects.begin() + static_cast<std::ptrdiff_t>(index));
    SyncRefs(bag);
    return object;
}

}  // namespace

BagHandOver& GetObjectList() {
    return g_bag->handOver;
}

Ref<EntityDragObject> CreateDragObject(const PackItemInfo& itemInfo, Vec3 position, Quat rotation) {
    BagState& bag = *g_bag;
    const int entityId = bag.objId++;
    bag.objects.push_back(std::make_unique<EntityDragObject>(entityId));
    const Ref<EntityDragObject> object(bag.objects.back().get());
    object->Create(itemInfo, position, rotation);
    SyncRefs(bag);
    // Set before the message goes out, so a listener already finds the new object listed and named
    // as dragged.
    bag.currentDragObjId = entityId;
    SendMessage(BagEvent::InBagitemChangeEvent{.ItemId = itemInfo.ObjectId, .ItemNum = itemInfo.ObjectNum, .Ratio = 1});
    return object;
}

void Update() {
    BagState& bag = *g_bag;
    // Restarted in each frame of a drag, so the settle time counts from the release: let go at 10
    // s, the pile turns still at about 12.5 s.
    if (bag.isDraging) bag.delayMoveTimer.Reset();
    bag.delayMoveTimer.Update(Clock::Delta());
    const bool settled = bag.delayMoveTimer.IsOver;
    // Runs backwards, so that taking out entry `i` shifts only entries already visited.
    for (std::size_t i = bag.objects.size(); i-- > 0;) {
        if (i >= bag.objects.size()) continue;  // A listener below may have emptied the bag.
        EntityDragObject& object = *bag.objects[i];
        const Ref<EntityDragController> controller = object.Controller();
        if (!controller) continue;
        // The object under the finger is held by its controller.
        if (const Ref<Body> body = controller->GetBody(); body && object.EntityId() != bag.currentDragObjId) {
            // False leaves the body to physics and true freezes it, so the pile follows the timer
            // as a whole.
            body->SetKinematic(settled);
        }
        if (!controller->IsOutOfBag) continue;
        // Copied now, since `End` gives the object away and `object` must not be touched after it.
        const int id = object.ItemId();
        const int num = object.ItemInfo().ObjectNum;
        End(Take(bag, i));
        SendMessage(BagEvent::BackToContainerEvent{.ItemId = id, .ItemNum = num});
        SendMessage(BagEvent::InBagitemChangeEvent{.ItemId = id, .ItemNum = num, .Ratio = -1});
    }
}

OrderedMap<int, int> PackBagItemIds() {
    BagState& bag = *g_bag;
    OrderedMap<int, int> packed;
    // Counts add up per object id: two objects of id 7 holding 2 and 3 give 7 → 5. An empty bag
    // gives an empty map.
    for (const auto& object : bag.objects) packed[object->ItemId()] += object->ItemInfo().ObjectNum;
    while (!bag.objects.empty()) {
        std::unique_ptr<EntityDragObject> object = Take(bag, bag.objects.size() - 1);
        object->Freeze();
        bag.packed.push_back(std::move(object));
    }
    bag.currentDragObjId = 0;
    bag.isDraging = false;
    return packed;
}

// Sends no messages, so listeners that keep their own totals are not told of the finds that go.
void ClearBag() {
    BagState& bag = *g_bag;
    while (!bag.objects.empty()) End(Take(bag, bag.objects.size() - 1));
    while (!bag.packed.empty()) {
        End(std::move(bag.packed.back()));
        bag.packed.pop_back();
    }
    bag.currentDragObjId = 0;
    bag.isDraging = false;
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

#include "level/bag/bag_manager.h"

#include "platform/slot.h"

namespace tide {

BagHandOver& BagManager::GetObjectList() {
    static Slot<BagHandOver> handOver;
    return *handOver;
}

}  // namespace tide

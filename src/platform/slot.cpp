#include "platform/slot.h"

#include <vector>

namespace tide {
namespace {

std::vector<SlotBase*>& FilledSlots() {
    static std::vector<SlotBase*> slots;
    return slots;
}

}  // namespace

void SlotBase::Enlist() {
    FilledSlots().push_back(this);
}

void ClearSlots() {
    // A destructor may fill a slot again; it then lands on the list and is cleared in its turn.
    while (!FilledSlots().empty()) {
        SlotBase* slot = FilledSlots().back();
        FilledSlots().pop_back();
        slot->Clear();
    }
}

}  // namespace tide

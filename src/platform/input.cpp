/*
 * Holds posted input events in order of arrival until Take hands them over and empties the queue.
 */
#include "platform/input.h"

#include <utility>

#include "platform/slot.h"

namespace tide::InputQueue {
namespace {

Slot<std::vector<InputEvent>> g_events;

}  // namespace

void Post(InputEvent event) {
    g_events->push_back(std::move(event));
}

std::vector<InputEvent> Take() {
    return std::exchange(*g_events, {});
}

}  // namespace tide::InputQueue

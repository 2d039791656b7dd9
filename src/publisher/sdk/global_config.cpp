/*
 * Holds the switch in a Slot made on first use.
 */
#include "publisher/sdk/global_config.h"

#include "platform/slot.h"

namespace tide {

bool& GlobalConfig::EnableIdfaTips() {
    static Slot<bool> enabled;
    return *enabled;
}

}  // namespace tide

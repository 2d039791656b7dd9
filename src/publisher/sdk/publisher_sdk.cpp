/*
 * Keeps the one installed SDK object and lends it out; installing another destroys the one before
 * it.
 */
#include "publisher/sdk/publisher_sdk.h"

#include "platform/slot.h"

namespace tide {
namespace {

Slot<std::unique_ptr<PublisherSdk>> g_sdk;

}  // namespace

void PublisherSdk::Install(std::unique_ptr<PublisherSdk> sdk) {
    *g_sdk = std::move(sdk);
}

Ref<PublisherSdk> PublisherSdk::Current() {
    return g_sdk->get();
}

}  // namespace tide

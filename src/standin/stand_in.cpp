/*
 * Keeps one fault for each service in a shared array, and puts the local SDK and web services in
 * place.
 */
#include "standin/stand_in.h"

#include <array>

#include "platform/slot.h"
#include "standin/local_sdk.h"
#include "standin/local_web.h"

namespace tide {
namespace {

Slot<std::array<StandIn::Fault, StandIn::kServiceCount>> g_faults;

}  // namespace

void StandIn::Install() {
    PublisherSdk::Install(std::make_unique<LocalSdk>());
    ServeWebLocally();
}

void StandIn::SetFault(Service service, Fault fault) {
    // A value outside the enum makes at() throw and writes nothing.
    g_faults->at(static_cast<std::size_t>(service)) = fault;
}

StandIn::Fault StandIn::FaultOf(Service service) {
    return g_faults->at(static_cast<std::size_t>(service));
}

}  // namespace tide

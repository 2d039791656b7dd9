/*
 * Runs each reply as a routine of its owner, holding it back while the service hangs.
 */
#include "standin/sdk_reply.h"

#include "engine/core/routine.h"

namespace tide {
namespace {

using StandIn::Fault;

Routine Deliver(SdkReply reply) {
    co_await NextFrame();
    co_await Until([&] { return StandIn::FaultOf(reply.service) != Fault::Hang; });
    // Read again after the wait, so a Hang that was changed to Fail ends in the failure.
    switch (StandIn::FaultOf(reply.service)) {
        case Fault::Fail: reply.fail(reply.error); break;
        case Fault::Nonsense: reply.nonsense(); break;
        default: reply.answer(); break;
    }
}

}  // namespace

void ReplyLater(const Object& owner, SdkReply reply) {
    StartRoutine(owner, Deliver(std::move(reply)));
}

}  // namespace tide

/*
 * Starts a routine on the owner that waits one frame and then makes the callback chosen by the
 * fault at the time of the call.
 */
#include "standin/later.h"

#include "engine/core/routine.h"

namespace tide {
namespace {

Routine CallInNextFrame(Callback<> call) {
    co_await NextFrame();
    call();
}

}  // namespace

void AnswerLater(const Object& owner, StandIn::Service service, Callback<> answer, PublisherSdk::OnFailure fail,
                 SdkError error) {
    const StandIn::Fault fault = StandIn::FaultOf(service);
    if (fault == StandIn::Fault::Hang) return;
    // Nonsense takes the failing branch as well.
    StartRoutine(owner,
                 CallInNextFrame(fault == StandIn::Fault::None ? answer : Callback<>([fail, error] { fail(error); })));
}

}  // namespace tide

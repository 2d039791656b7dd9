#pragma once

#include "publisher/sdk/publisher_sdk.h"
#include "standin/stand_in.h"

namespace tide {

/// Makes an SDK call's answer in the next frame, or its failure, or never, as the service's fault has it. Nothing
/// happens once the owner is gone.
void AnswerLater(const Object& owner, StandIn::Service service, Callback<> answer, PublisherSdk::OnFailure fail,
                 SdkError error = {1, "网络不可用"});

}  // namespace tide

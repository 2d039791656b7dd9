#pragma once

#include "publisher/sdk/publisher_sdk.h"
#include "standin/stand_in.h"

namespace tide {

/// The ways in which one call of the stand-in SDK can end. The fault of its service chooses among them.
struct SdkReply {
    StandIn::Service service;
    Callback<> answer;
    Callback<> nonsense;
    PublisherSdk::OnFailure fail;
    SdkError error{1, "网络不可用"};
};

/// Replies in the next frame, or once the service has stopped hanging; never, when the owner is gone by then.
void ReplyLater(const Object& owner, SdkReply reply);

}  // namespace tide

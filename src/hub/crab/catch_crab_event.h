#pragma once

namespace tide {

/// The messages of the crab event.
namespace CatchCrabEvent {

/// The prize draw's service could not be reached.
struct FailedSendPhoneNumber {};
struct SuccessSendPhoneNumber {};
/// The home's badge and its button's animation may have changed.
struct CrabRedPoint {};
struct CrabButtonAnim {};

}  // namespace CatchCrabEvent

}  // namespace tide

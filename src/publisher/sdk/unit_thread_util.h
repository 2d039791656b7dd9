#pragma once

#include "engine/core/callback.h"

namespace tide {
namespace UnitThreadUtil {

/// Runs the action in a later frame, once that many seconds of game time have passed. It survives scene loads.
void QueueOnMainThread(Callback<> action, float delay = 0);

}  // namespace UnitThreadUtil

}  // namespace tide

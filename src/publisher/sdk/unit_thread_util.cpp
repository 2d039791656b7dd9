/*
 * Runs an action after a delay by waiting in a routine that the kept scene owns, not the caller's.
 */
#include "publisher/sdk/unit_thread_util.h"

#include "engine/core/routine.h"
#include "engine/scene/scene.h"

namespace tide {
namespace {

Routine RunAfter(Callback<> action, float delay) {
    co_await Seconds(delay);
    action();
}

}  // namespace

void UnitThreadUtil::QueueOnMainThread(Callback<> action, float delay) {
    StartRoutine(Scene::Kept(), RunAfter(std::move(action), delay));
}

}  // namespace tide

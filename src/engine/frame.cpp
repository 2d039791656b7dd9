#include "engine/frame.h"

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "engine/scene/component_schedule.h"
#include "engine/scene/scene.h"
#include "platform/clock.h"

namespace tide {

void RunFrame(double elapsed) {
    Clock::BeginFrame(elapsed);

    // Input and replies.

    // Loads.
    SceneLoad::AdvanceAll();

    ComponentSchedule::Start();
    ComponentSchedule::Update();
    ResumeRoutines();

    // Tweens and clips.
    Tweens::Advance();

    // Physics.

    ComponentSchedule::LateUpdate();

    // Layout.

    Scene::DestroyDoomed();
    FreeRetiredObjects();
}

}  // namespace tide

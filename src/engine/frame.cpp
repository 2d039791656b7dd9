#include "engine/frame.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/gui/gui_pass.h"
#include "engine/input/input.h"
#include "engine/input/pointers.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics_step.h"
#include "engine/render/texture.h"
#include "engine/scene/component_schedule.h"
#include "engine/scene/scene.h"
#include "platform/clock.h"
#include "platform/http.h"

namespace tide {

void RunFrame(double elapsed) {
    Clock::BeginFrame(elapsed);
    Texture::HandBackFreedMemory();

    // Input and replies. Replies first, so that none comes in the frame whose input asked for it.
    Http::Poll();
    Input::BeginFrame();
    RunGuiPass();
    Pointers::Route();

    // Loads.
    SceneLoad::AdvanceAll();

    ComponentSchedule::Start();
    ComponentSchedule::Update();
    ResumeRoutines();

    // Tweens and clips.
    Tweens::Advance();
    ClipPlayer::AdvanceAll();

    StepPhysics();

    ComponentSchedule::LateUpdate();

    // Layout.
    Canvas::FitAllToScreen();
    Layout::RebuildMarked();
    ClipPlayer::PoseHeldAll();

    Scene::DestroyDoomed();
    FreeRetiredObjects();
}

}  // namespace tide

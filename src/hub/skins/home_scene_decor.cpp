/*
 * Runs two timed decorations of the home. One shows an object after a first delay, hides it when
 * its life timer ends and shows it again on a repeating timer. The other waits a random time,
 * starts the truck's drive and then leaves control to the animation's events, the last of which
 * begins the next wait.
 */
#include "hub/skins/home_scene_decor.h"

#include "data/config/constant_table.h"
#include "engine/motion/animator.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_COMPONENT(UICityCDSkin);
TIDE_COMPONENT(HomeTruckAnimController);

void UICityCDSkin::Describe(Fields& fields) {
    fields("FirstDelay", FirstDelay);
    fields("ShowCd", ShowCd);
    fields("LifeCd", LifeCd);
    fields("goSkin", goSkin);
}

// Starts the cycle afresh each time the component is enabled. The repeat and life timers stay
// paused until the object is first shown.
void UICityCDSkin::OnEnable() {
    goSkin->SetActive(false);
    m_first = Timer::CreateOnceTimer(FirstDelay);
    m_repeat = Timer::CreatePepeatTimer(0, ShowCd);
    m_life = Timer::CreateOnceTimer(LifeCd);
    m_repeat.Pause();
    m_life.Pause();
    m_started = false;
}

void UICityCDSkin::OnUpdate() {
    const float delta = Clock::Delta();
    // Restarts both timers together, so the life and the next repeat are counted from the moment
    // of showing.
    const auto show = [this] {
        goSkin->SetActive(true);
        m_repeat.Reset();
        m_repeat.Resume();
        m_life.Reset();
        m_life.Resume();
    };
    // The first delay runs alone, as m_repeat is not advanced before m_started is set. With the
    // defaults the object appears after 2, stays for 5 and is due again after 30.
    if (!m_started && m_first.Update(delta) && !goSkin->IsActive()) {
        m_started = true;
        m_first.Kill();
        // m_started is already set here, which hands all later showings to the repeat timer.
        show();
    } else if (m_started && m_repeat.Update(delta) && !goSkin->IsActive()) {
        show();
    }
    if (m_life.Update(delta)) goSkin->SetActive(false);
}

void HomeTruckAnimController::Describe(Fields& fields) {
    fields("body", m_body);
}

void HomeTruckAnimController::DescribeActions(Actions& actions) {
    actions("RunWithGoods", &HomeTruckAnimController::RunWithGoods);
    actions("UnloadGoods", &HomeTruckAnimController::UnloadGoods);
    actions("RunWithoutGoods", &HomeTruckAnimController::RunWithoutGoods);
    actions("AnimEnd", &HomeTruckAnimController::AnimEnd);
}

void HomeTruckAnimController::OnStart() {
    Wait();
}

// Disabling the animator keeps the truck from driving during the wait. The limits come from
// PopUpTime, or are 10 and 20 without a constants row.
void HomeTruckAnimController::Wait() {
    if (const Ref<Animator> drive = GetNode().Get<Animator>()) drive->SetEnabled(false);
    m_animating = false;
    const CfgConstantTable* constants = UITools::GetConstant();
    const int low = constants ? constants->PopUpTime[0] : 10;
    const int high = constants ? constants->PopUpTime[1] : 20;
    m_delay = Random::Range(low, high);
    // With a delay of 14 drawn at game time 100, the drive starts on the first update after 114.
    m_startTime = Clock::GameTime();
}

void HomeTruckAnimController::OnUpdate() {
    if (m_animating || Clock::GameTime() - m_startTime <= m_delay) return;
    const Ref<Animator> drive = GetNode().Get<Animator>();
    // Without an animator m_animating stays false, so the next update tries again.
    if (!drive) return;
    // Blocks further starts until AnimEnd calls Wait. If the drive's animation never sends that
    // event, the truck does not run again.
    m_animating = true;
    drive->SetEnabled(true);
    drive->Play("HomeTruck");
}

void HomeTruckAnimController::RunWithGoods() {
    m_body->Play("run_withGoods");
}

void HomeTruckAnimController::UnloadGoods() {
    m_body->Play("stop_offGoods");
}

void HomeTruckAnimController::RunWithoutGoods() {
    m_body->Play("run_emptyGoods");
}

void HomeTruckAnimController::AnimEnd() {
    Wait();
}

}  // namespace tide

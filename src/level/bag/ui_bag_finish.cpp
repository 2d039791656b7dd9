/*
 * Shows the amount it was opened with to a victory sound, stops the music when its timer runs out,
 * and on a tap closes itself before moving to the main procedure.
 */
#include "level/bag/ui_bag_finish.h"

#include <cstdint>

#include <fmt/format.h>

#include "data/procedures/fsm_manager.h"
#include "engine/text/text.h"
#include "framework/audio/audio_manager.h"
#include "platform/clock.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_COMPONENT(UIBagFinishMask);
TIDE_WINDOW(UIBagFinish);

void UIBagFinish::OnCreate() {
    // The amount is read as std::int64_t, so the opener has to pass that type.
    Find<Text>("TxtRewardCoin")->SetText(fmt::format("{}", UserData<std::int64_t>()));
    AudioManager::Instance()->PlaySound("Audio/UI/bag_victory");
}

void UIBagFinish::OnUpdate() {
    if (m_timer.Update(Clock::Delta())) AudioManager::Instance()->StopMusic(true);
}

void UIBagFinishMask::OnPointerClick(const PointerEvent&) {
    UITools::CloseWindow<UIBagFinish>();
    FsmManager::Instance()->Transition(Procedure::kMain);
}

}  // namespace tide

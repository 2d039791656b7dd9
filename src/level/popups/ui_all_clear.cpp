#include "level/popups/ui_all_clear.h"

#include "engine/motion/animator.h"
#include "level/battle_event.h"
#include "level/hud/ui_main.h"
#include "level/popups/ui_special_event_window.h"
#include "platform/clock.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr std::string_view kAnimation = "animation";
/// After the animation, before the level ends.
constexpr float kAfterAnimation = 0.1f;

}  // namespace

TIDE_WINDOW(UIAllClear);

void UIAllClear::OnRefresh() {
    // The world opens the banner once; a second opening must not start the wait again.
    if (std::exchange(m_started, true)) return;
    const Ref<Animator> banner = Find<Animator>("Clear");
    banner->Play(kAnimation);
    m_timer = Timer::CreateOnceTimer(banner->LengthOf(kAnimation) + kAfterAnimation);
}

void UIAllClear::OnUpdate() {
    // A held banner waits where it is, so that it plays once the player is free to see it.
    const bool held = IsHeld();
    Find<Animator>("Clear")->SetSpeed(held ? 0 : 1);
    if (m_sent || held || !m_timer.Update(Clock::Delta())) return;
    m_sent = true;
    const Ref<UIMain> hud = UITools::GetWindow<UIMain>();
    SendMessage(BattleEvent::UI2BattleBattleOver{hud ? hud->IsTaskOver() : true});
}

bool UIAllClear::IsHeld() {
    if (UITools::GetWindow<UISpecialEventWindow>()) return true;
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    return guides && guides->IsDoingMyGuide(NewbieGuideType::Task);
}

}  // namespace tide

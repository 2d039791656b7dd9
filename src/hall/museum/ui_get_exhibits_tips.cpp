/*
 * Shows the exhibit's icon and name for 6 seconds, then sends the message for the guide and
 * closes.
 */
#include "hall/museum/ui_get_exhibits_tips.h"

#include <fmt/format.h>

#include "data/config/object_icons.h"
#include "data/config/object_tables.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "level/battle_event.h"
#include "platform/clock.h"
#include "ui/widgets/late_sprite.h"

namespace tide {

TIDE_WINDOW(UIGetExhibitsTips, .WindowLayer = EWindowLayer::Tips);

void UIGetExhibitsTips::OnRefresh() {
    // The row is read straight away, so the window must be opened with one.
    const CfgObjectTable& exhibit = *UserData<const CfgObjectTable*>();
    ShowLateSprite(*Find<Image>("Icon"), kObjectIcons, exhibit.Icon);
    Find<Text>("Tips")->SetText(fmt::format("{} 已经快马加鞭运往展览馆", exhibit.Name));
    // Each refresh starts a new timer, so a later exhibit gets its full time.
    m_timer = Timer::CreateOnceTimer(kShowSeconds);
}

void UIGetExhibitsTips::OnUpdate() {
    if (!m_timer.Update(Clock::Delta())) return;
    SendMessage(BattleEvent::CheckStartValueItemeTipsGuide{});
    Close();
}

}  // namespace tide

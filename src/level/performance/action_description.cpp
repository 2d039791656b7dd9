/*
 * Decides whether the picked object gets a popup, a tip or nothing. In the last two cases OnEnter
 * ends the node itself. With a popup the node stays running, and the UIObjectDesOver message leads
 * to OnDescriptionOver, which removes the blur and ends it.
 */
#include "level/performance/action_description.h"

#include "data/config/object_tables.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/game_world.h"
#include "level/popups/ui_object_description.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

/// From this play type on, a description is only a short tip.
constexpr int kTipPlayType = 2;

// A missing guide manager counts as no guide running.
bool IsGuiding() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    return guides && guides->IsDoingGuide();
}

}  // namespace

void ActionDescription::OnEnter() {
    ActionNode::OnEnter();
    const Ref<GameWorld> world = m_player ? m_player->World().As<GameWorld>() : nullptr;
    const CfgObjectTable* row = m_pickItem && m_pickItem->Avatar() ? m_pickItem->Avatar()->TabAvatar() : nullptr;
    if (!world || !row) {
        OnExit();
        return;
    }
    const CfgObjectdesTable* description = GetData<DataRuntime>()->GetObjectDes(row->Id);
    const bool first = !world->HasPickedUpItem(row->Id);
    // An object with IsRare 0 that was picked up before is skipped, and so is one without a
    // description row.
    if (!description || !(row->IsRare == 1 || first) || IsGuiding()) {
        OnExit();
        return;
    }
    // A PlayType of 2 shows the tip and ends here; a PlayType of 1 goes on to the popup.
    if (description->PlayType >= kTipPlayType) {
        UITools::ShowPickUpTipsText(description->GeneralShow);
        OnExit();
        return;
    }
    // Listening starts before the popup opens, so its closing message can't come too early to be
    // heard.
    m_events.AddListener(this, &ActionDescription::OnDescriptionOver);
    UIObjectDescription::Open(row->Id, first, world->BattleResult == BattleResult::Success);
    world->StartDOF();
}

void ActionDescription::OnDescriptionOver(const BattleEvent::UIObjectDesOver& /*message*/) {
    m_events.RemoveAllListener();
    if (const Ref<GameWorldBase> world = m_player ? m_player->World() : nullptr) world->EndDOF();
    OnExit();
}

}  // namespace tide

/*
 * Filters taps on a pickable model through a chain of checks and passes on those that may start a
 * pick-up. SetOwner ties the component to its object and draws the number of taps for an easter
 * egg. OnPointerClick then checks for running performances, movement, trees, the room, covering
 * objects and power, in that order, before it calls the owner's HandleClick.
 */
#include "level/entities/model_click.h"

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "framework/module/orvex_log.h"
#include "level/entities/entity_animation.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/game_world.h"
#include "level/performance/simple_director.h"
#include "minigames/pick_tree/pick_from_tree_manager.h"
#include "platform/random.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_COMPONENT(ModelClick);

namespace {

int ObjectTypeOf(const EntityPickupObject& object) {
    const CfgObjectTable* row = object.Avatar() ? object.Avatar()->TabAvatar() : nullptr;
    return row ? row->Type : 0;
}

}  // namespace

void ModelClick::SetOwner(Ref<EntityPickupObject> owner) {
    m_owner = std::move(owner);
    if (!m_owner || ObjectTypeOf(*m_owner) != static_cast<int>(ObjectType::EasterEgg)) return;
    const CfgConstantTable* constant = UITools::GetConstant();
    const int base = constant ? constant->EasterEggClickbasetimes : 0;
    // At least 1, so the upper bound passed to Range stays above its lower bound even when the
    // table holds 0. With a base of 3 and a random part of 4, the total is 3 plus a draw from
    // Range(1, 5).
    const int random = constant ? std::max(1, constant->EasterEggClickRandomtimes) : 1;
    m_curClickNum = 0;
    m_totalClickNum = base + Random::Range(1, random + 1);
    OrvexLog::Log("彩蛋" + GetOwnerName() + "点击次数: " + std::to_string(m_totalClickNum));
}

std::string ModelClick::GetOwnerName() const {
    if (!m_owner || !m_owner->Avatar() || !m_owner->Avatar()->TabAvatar()) return {};
    return m_owner->Avatar()->TabAvatar()->Name;
}

void ModelClick::OnPointerClick(const PointerEvent& /*event*/) {
    if (!m_owner) return;
    EntityPickupObject& owner = *m_owner;
    const Ref<GameWorld> world = owner.World().As<GameWorld>();
    const Ref<GameWorldBase> base = owner.World();
    if (!base) return;
    const int type = ObjectTypeOf(owner);
    // The main director blocks every tap while it performs. The parallel one lets the contents of
    // a box through.
    const bool directorBusy = base->director && base->director->IsPerforming();
    const bool parallelBusy = base->parallelDirector && base->parallelDirector->IsPerforming() &&
                              type != static_cast<int>(ObjectType::BoxContent);
    if (directorBusy || parallelBusy || (base->player && base->player->IsMoving())) return;
    if (owner.haveShaked) {
        UITools::ShowTipsText("已经没有果子了");
        return;
    }
    const RewardState reward = owner.Avatar() ? owner.Avatar()->StateReward() : RewardState::None;
    if (reward == RewardState::PickFromTree && !PickFromTreeManager::Instance()->m_canPickItem) {
        // Outside the close-up, a fruit is part of its tree.
        if (owner.EventPoolData) PickFromTreeManager::Instance()->TapTree(owner.EventPoolData->Belong);
        return;
    }
    // The checks above need just the base world; the rest needs a GameWorld, so a tap in another
    // kind of world ends here.
    if (!world || !world->InRoom(owner, -1, -1)) return;

    // An object in a stack gives its tap to one with a lower layer. With layers 1, 2 and 3, a tap
    // on 3 may reach 2, which hands it on to 1. The layer falls at each step, so the chain ends.
    // Group 0 means no stack.
    if (owner.EventGroup() > 0) {
        for (const Ref<EntityPickupObject>& layered : world->GetPickupObjectByEventGroup(owner.EventGroup())) {
            if (layered->EventLayer() < owner.EventLayer()) {
                layered->TransModelClick();
                return;
            }
        }
    }
    // Checked before the egg's counter, so a tap without power does not count towards its total.
    if (world->Power <= 0) {
        UITools::ShowPowerDialog();
        return;
    }
    if (type == static_cast<int>(ObjectType::EasterEgg)) {
        ++m_curClickNum;
        OrvexLog::Log("当前点击次数: " + std::to_string(m_curClickNum));
        // With a total of 5, taps 1 to 4 stop here and the fifth goes on to the pick-up.
        if (m_curClickNum < m_totalClickNum) return;
    }

    // The pick-up may end, and the object go, before this returns.
    const Ref<EntityPickupObject> picked = m_owner;
    picked->HandleClick();
    // For other rewards the click stays on, so the object can be tapped again. Type and reward
    // were read before the pick-up and still hold if it has destroyed the avatar.
    if (reward != RewardState::InBag && reward != RewardState::PickFromTree) return;
    SetEnabled(false);
    // CharAnim() is null again if the pick-up has already destroyed the entity, hence the check.
    if (reward == RewardState::InBag && type == static_cast<int>(ObjectType::Fish) && picked && picked->CharAnim()) {
        picked->CharAnim()->Play("PickUp");
    }
}

}  // namespace tide

/*
 * Does all its work in one OnEnter call: it puts the hands back, shows the tips or guide that the
 * result calls for, and sends Action2BattlePickupOver. The message goes out after a failure too,
 * and with a missing row, so its receivers must read the result in it.
 */
#include "level/performance/action_end.h"

#include "data/config/object_tables.h"
#include "engine/scene/node.h"
#include "framework/events/event_manager.h"
#include "level/battle_define.h"
#include "level/battle_event.h"
#include "level/entities/entity_animation.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/game_world.h"
#include "minigames/fishing/catch_fish_manager.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr float kIdleFade = 0.15f;

void ReturnHand(EntityObjectPincer* hand, const EntityPlayer& player, Vec3 rest) {
    if (!hand || !hand->Root()) return;
    // The parent changes first because the local position and rotation below are relative to it.
    // They overwrite the pose that Keep::World preserved.
    hand->Root()->SetParent(player.Root(), Keep::World);
    hand->Root()->SetLocalPosition(rest + BattleDefine::PlayerCameraOffset());
    hand->Root()->SetLocalRotation(Quat(1, 0, 0, 0));
    if (hand->CharAnim()) hand->CharAnim()->Play("idle", kIdleFade, 0);
}

}  // namespace

void ActionEnd::OnEnter() {
    ActionNode::OnEnter();
    ReturnHands();

    const Ref<GameWorld> world = m_player ? m_player->World().As<GameWorld>() : nullptr;
    // Without a world the result counts as Failed, so neither the pick-up tip nor the guide
    // appears.
    const BattleResult result = world ? world->BattleResult : BattleResult::Failed;
    const CfgObjectTable* row = m_pickItem && m_pickItem->Avatar() ? m_pickItem->Avatar()->TabAvatar() : nullptr;
    if (row) {
        // The tip needs a result other than Failed, while the guide below asks for Success
        // exactly.
        if (result != BattleResult::Failed && RewardState{row->InBag} == RewardState::InBag)
            UITools::ShowPickUpItemTips(row->Id, m_pickItem->Num());
        if (ObjectType{row->Type} == ObjectType::Fish) CatchFishManager::Instance()->CheckCurrentAreaFishIsEmpty();
        const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
        // The closing guide starts once the QTE guide is done, and no more after it has been done
        // itself.
        if (result == BattleResult::Success && ObjectType{row->Type} == ObjectType::Insect && guides &&
            guides->IsDoneGuide(NewbieGuideType::QTE) && !guides->IsDoneGuide(NewbieGuideType::EndQTEDes))
            guides->Start2DNewbieGuide(NewbieGuideType::EndQTEDes, {});
    }
    // A missing row is reported as group 0.
    SendMessage(BattleEvent::Action2BattlePickupOver{
        .PickItem = m_pickItem, .BattleResult = result, .groupID = row ? row->Group : 0});
    OnExit();
}

void ActionEnd::ReturnHands() {
    if (!m_player) return;
    ReturnHand(m_player->leftHand.get(), *m_player, BattleDefine::Player_LeftInitPos);
    // The first right hand rests in the middle position; the outer right one belongs to
    // rightHand2.
    ReturnHand(m_player->rightHand.get(), *m_player, BattleDefine::Player_MidInitPos);
    ReturnHand(m_player->rightHand2.get(), *m_player, BattleDefine::Player_RightInitPos);
}

}  // namespace tide

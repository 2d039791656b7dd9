/*
 * Turns a kind of hand move into a point local to the player's root, and keeps the camera offset
 * shared by all callers. The offset is added at the time of the call, so it has to be set before
 * targets are asked for.
 */
#include "level/battle_define.h"

#include "level/performance/action_so.h"
#include "platform/slot.h"

namespace tide {
namespace {

Slot<Vec3> g_playerCameraOffset;

}  // namespace

Vec3 BattleDefine::PlayerCameraOffset() {
    return *g_playerCameraOffset;
}

void BattleDefine::SetPlayerCameraOffset(Vec3 offset) {
    *g_playerCameraOffset = offset;
}

Vec3 BattleTools::GetTargetPos(MoveToType type) {
    using namespace BattleDefine;
    // Only the put, reach and default places move with the offset. With (0, 0, 0.2), Reach gives
    // (0, 0.6, -1.12), while Operate stays at (0, 0, -2).
    switch (type) {
        case MoveToType::LPut: return Player_LeftPutPos + PlayerCameraOffset();
        case MoveToType::RPut: return Player_RightPutPos + PlayerCameraOffset();
        case MoveToType::Operate: return Player_OperPos;
        case MoveToType::Reach: return Player_ReachPos + PlayerCameraOffset();
        case MoveToType::Target: return Player_Target;
        case MoveToType::CaomeiTarget: return Player_CaomeiTarget;
        case MoveToType::ShumeiTarget: return Player_ShumeiTarget;
        case MoveToType::ShemeiTarget: return Player_ShemeiTarget;
        case MoveToType::LanmeiTarget: return Player_LanmeiTarget;
        case MoveToType::ChayeTarget: return Player_ChayeTarget;
        case MoveToType::DigTarget: return Player_DigTarget;
        case MoveToType::OpenBlindBox: return Player_OpenBlindBox;
        case MoveToType::PickPearl: return Player_PickPearl;
        case MoveToType::CatchFish: return Player_CatchFish;
        case MoveToType::QTE: return Player_QTE;
        // A kind without a case sends the hand to its right starting place.
        default: return Player_RightInitPos + PlayerCameraOffset();
    }
}

}  // namespace tide

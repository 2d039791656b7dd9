/*
 * Moves the player's rig between rooms and manages the three hands that hang from it. The hands
 * are separate entities, created once the rig's own model is ready and destroyed with the rig.
 * MoveToPosition starts a tween whose update adds a sideways sway and whose completion settles the
 * rig on its target. Events at both ends tell listeners whether the rig is moving and what the
 * room holds.
 */
#include "level/entities/entity_player.h"

#include <cmath>
#include <numbers>

#include "data/config/constant_table.h"
#include "engine/scene/node.h"
#include "framework/events/event_manager.h"
#include "level/battle_define.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/model_point.h"
#include "level/entities/player_tween_param.h"
#include "level/game_world_base.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

// Object rows for two of the hands; the row for rightHand comes from the world instead.
constexpr int kRightHandModel2 = 104;
constexpr int kLeftHandModel = 103;

Ref<Node> PointOr(const Ref<Node>& point, const Ref<Node>& fallback) {
    return point ? point : fallback;
}

}  // namespace

void EntityObjectPincer::OnPrepareAvatar() {
    const Ref<ModelPoint> points = Avatar()->GameObj()->Get<ModelPoint>();
    CatchedTran = PointOr(points ? points->CatchedPoint : nullptr, Root());
    LHandTran = PointOr(points ? points->LeftHandPoint : nullptr, Root());
}

EntityPlayer::EntityPlayer(int entityID) : EntityObject(entityID) {}

EntityPlayer::~EntityPlayer() = default;

std::unique_ptr<EntityObjectPincer> EntityPlayer::MakePincer(int entityID, int avatarID, Vec3 localPosition) {
    auto pincer = std::make_unique<EntityObjectPincer>(entityID);
    // Create makes the hand's root at once, so it can be attached below while its model still
    // loads. The hand is created at the origin, so its Room() and InitPosition() do not tell where
    // it is held.
    pincer->Create(World(), avatarID, Vec3(0), Vec3(0), AvatarType::WorldAvatar);
    pincer->Root()->SetParent(Root(), Keep::World);
    pincer->Root()->SetLocalPosition(localPosition + BattleDefine::PlayerCameraOffset());
    return pincer;
}

void EntityPlayer::OnPrepareAvatar() {
    const int pincerId = World() ? World()->GetPincerId() : 102;
    rightHand = MakePincer(-1, pincerId, BattleDefine::Player_MidInitPos);
    rightHand2 = MakePincer(-3, kRightHandModel2, BattleDefine::Player_RightInitPos);
    leftHand = MakePincer(-2, kLeftHandModel, BattleDefine::Player_LeftInitPos);

    if (const Ref<PlayerTweenParam> param = Avatar()->GameObj()->Get<PlayerTweenParam>()) {
        PlayerCurve = param->PlayerCurve;
        Amplitude = param->Amplitude;
        Cycle = param->Cycle;
    } else {
        // Without tuning on the model, these values match the defaults in the header.
        PlayerCurve = Curve();
        Amplitude = 0.1f;
        Cycle = 2;
    }
}

void EntityPlayer::OnDestroy() {
    for (std::unique_ptr<EntityObjectPincer>* hand : {&rightHand, &rightHand2, &leftHand}) {
        // Destroy must come before the reset: deleting an entity does not by itself destroy its
        // root node or run its OnDestroy hook.
        if (*hand) (*hand)->Destroy();
        hand->reset();
    }
}

void EntityPlayer::MoveToPosition(Vec3 position, bool isH) {
    const Ref<GameWorldBase> world = World();
    // Set before the message goes out, so a listener that asks IsMoving() gets the same answer as
    // the event.
    m_isMoving = true;
    SendMessage(BattleEvent::Battle2UIMoveState{.IsMoving = true,
                                                .HasItem = world ? world->RoomHasItemNum() : 0,
                                                .HasBound = world ? world->RoomHasShowNum() : 0});
    m_target = position;
    // Start and distance are taken from where the rig stands now, so a walk begun in the middle of
    // another measures its sway from there.
    m_startZ = Root()->LocalPosition().z;
    m_distanceZ = position.z - m_startZ;
    m_sway = !isH;

    const CfgConstantTable* constant = UITools::GetConstant();
    // The table holds milliseconds: 1000, also the value without a table, becomes a tween of 1
    // second.
    const int milliseconds = constant ? (isH ? constant->Chargescene1 : constant->Chargescene) : 1000;
    // The earlier walk is stopped so that two tweens do not pull the root to different targets.
    m_move.Kill();
    m_move = Tweens::MoveLocal(Root(), position, static_cast<float>(milliseconds) * 0.001f)
                 .Eased(PlayerCurve)
                 .OnUpdate(Bind(this, &EntityPlayer::OnMoveUpdate))
                 .OnComplete(Bind(this, &EntityPlayer::OnMoveComplete));
    if (rightHand && rightHand->Root()) {
        Tweens::MoveLocal(rightHand->Root(), BattleDefine::Player_ReachPos + BattleDefine::PlayerCameraOffset(), 1);
    }
}

void EntityPlayer::OnMoveUpdate() {
    // Progress is measured along z, so a walk that covers no z distance is left out; it would
    // divide by zero.
    if (!m_sway || m_distanceZ == 0) return;
    Vec3 position = Root()->LocalPosition();
    const float progress = (position.z - m_startZ) / m_distanceZ;
    // From z = 0 to -8, a rig at z = -1 has progress 0.125. With Cycle 2 the sine is taken at a
    // quarter turn and gives 1, so x shifts by the full Amplitude. A whole number of cycles brings
    // the sway back to 0 at the end.
    position.x += Amplitude * std::sin(progress * 2 * std::numbers::pi_v<float> * static_cast<float>(Cycle));
    Root()->SetLocalPosition(position);
}

void EntityPlayer::OnMoveComplete() {
    // Put exactly on the target, which removes any sway left over. Position and flag are both
    // final before the messages go out, so their listeners see a rig at rest.
    Root()->SetLocalPosition(m_target);
    m_isMoving = false;
    const Ref<GameWorldBase> world = World();
    SendMessage(BattleEvent::Battle2UIMoveState{.IsMoving = false,
                                                .HasItem = world ? world->RoomHasItemNum() : 0,
                                                .HasBound = world ? world->RoomHasShowNum() : 0});
    SendMessage(BattleEvent::RefreshGridRange{});
}

}  // namespace tide

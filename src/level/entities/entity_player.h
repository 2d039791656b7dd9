#pragma once

#include <memory>

#include "engine/core/curve.h"
#include "engine/motion/tween.h"
#include "level/entities/entity_object.h"

namespace tide {

/// One of the player's three hands.
class EntityObjectPincer final : public EntityObject {
public:
    using EntityObject::EntityObject;

    /// Where the hand holds an object and where the left hand meets it; each defaults to the root.
    Ref<Node> CatchedTran;
    Ref<Node> LHandTran;

protected:
    void OnPrepareAvatar() override;
};

/// The player's rig: the viewpoint that moves from room to room, with three hands in front of it.
class EntityPlayer final : public EntityObject {
public:
    explicit EntityPlayer(int entityID);
    ~EntityPlayer() override;

    /// Walks to a room's position; `isH` for a room in the same row, which goes straight.
    void MoveToPosition(Vec3 position, bool isH);
    bool IsMoving() const { return m_isMoving; }

    // Made when the rig's model is ready.
    std::unique_ptr<EntityObjectPincer> rightHand;
    std::unique_ptr<EntityObjectPincer> rightHand2;
    std::unique_ptr<EntityObjectPincer> leftHand;

    Curve PlayerCurve;
    float Amplitude = 0.1f;
    int Cycle = 2;

protected:
    void OnDestroy() override;
    void OnPrepareAvatar() override;

private:
    std::unique_ptr<EntityObjectPincer> MakePincer(int entityID, int avatarID, Vec3 localPosition);
    void OnMoveUpdate();
    void OnMoveComplete();

    bool m_isMoving = false;
    Vec3 m_target{0};
    float m_startZ = 0;
    float m_distanceZ = 0;
    bool m_sway = false;
    Tween m_move;
};

}  // namespace tide

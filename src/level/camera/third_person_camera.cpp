/*
 * Keeps the camera's node two units above a followed node, or above a fixed point when none is
 * set, and hands it to tweens for close views and shakes. Late update places the node unless
 * _lookAt or _shaking is set, so those flags decide who moves it. The insect, fish and tree views
 * also shift the followed node and remember the offset, so each start needs its matching end
 * before another of these views begins. The blur runs apart from this, in OnUpdate.
 */
#include "level/camera/third_person_camera.h"

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "level/camera/depth_of_field.h"
#include "level/entities/object_kinds.h"
#include "platform/clock.h"

namespace tide {

TIDE_COMPONENT(ThirdPersonCamera);

namespace {

constexpr float kMoveSeconds = 1;
constexpr float kStandardFov = 40;
constexpr float kLookAtFov = 30;
const Vec3 kRestEuler{148, 0, -180};

}  // namespace

void ThirdPersonCamera::Describe(Fields& fields) {
    fields("smooth", smooth);
    fields("followPos", followPos);
    fields("startLength", startLenth);
    fields("endLength", endLength);
    fields("duration", duration);
}

void ThirdPersonCamera::OnStart() {
    // May find nothing; OnUpdate then skips the blur and FocalLength reports the start length.
    dof = GetNode().Get<DepthOfField>();
    m_isLookAtTree = false;
    m_isLookAtInsect = false;
    m_isLookAtCatchFish = false;
}

Vec3 ThirdPersonCamera::FollowPoint() const {
    return followTran ? followTran->Position() : followPos;
}

void ThirdPersonCamera::PlaceAtFollowPoint() {
    GetNode().SetPosition(FollowPoint() + Vec3(OffsetX, OffsetY, OffsetZ));
}

Ref<Camera> ThirdPersonCamera::OwnCamera() const {
    return GetNode().Get<Camera>();
}

void ThirdPersonCamera::SetFollowTran(Ref<Node> follow) {
    followTran = std::move(follow);
    PlaceAtFollowPoint();
}

void ThirdPersonCamera::OnLateUpdate() {
    // A tween is moving the node or holding it at a view, and placing it here would undo that each
    // frame.
    if (_lookAt || _shaking) return;
    PlaceAtFollowPoint();
}

void ThirdPersonCamera::OnUpdate() {
    if (!dof || !(startDOF || endDOF)) return;
    // A duration of zero or less counts as one second, which avoids a division by zero.
    const float progress = static_cast<float>(Clock::GameTime() - startTime) / (duration > 0 ? duration : 1);
    const float from = startDOF ? startLenth : endLength;
    const float to = startDOF ? endLength : startLenth;
    // With the default fields, half a second after StartDOF gives 27.5, and the same moment after
    // EndDOF gives 27.5 on the way down.
    const float length = Lerp(from, to, progress);
    dof->SetFocalLength(length);
    // The flags drop once the length equals the target exactly; until then each update writes a
    // new length.
    if (length == to) {
        startDOF = false;
        endDOF = false;
    }
}

float ThirdPersonCamera::FocalLength() const {
    return dof ? dof->FocalLength() : startLenth;
}

void ThirdPersonCamera::StartDOF() {
    startTime = static_cast<float>(Clock::GameTime());
    startDOF = true;
    endDOF = false;
}

void ThirdPersonCamera::EndDOF() {
    startTime = static_cast<float>(Clock::GameTime());
    endDOF = true;
    startDOF = false;
}

void ThirdPersonCamera::FieldOfViewTo(float degrees) {
    const Ref<Camera> camera = OwnCamera();
    if (!camera) return;
    Tweens::Value(this, camera->FieldOfView(), degrees, kMoveSeconds, Bind(this, [this](float value) {
                      // The camera is looked up again at each step, since it may have gone while
                      // the tween runs.
                      if (const Ref<Camera> own = OwnCamera()) own->SetFieldOfView(value);
                  }));
}

void ThirdPersonCamera::ShiftRig(Vec3 offset) {
    // Without a followed node nothing shifts, and EndLookAt returns to followPos, which these
    // views leave alone.
    if (followTran) followTran->SetPosition(followTran->Position() + offset);
}

void ThirdPersonCamera::TransLookAt(Ref<Node> target, Callback<> onCompleted) {
    // Set before the move starts, so that late update leaves the node to the tween until EndLookAt
    // has finished.
    _lookAt = true;
    FieldOfViewTo(kLookAtFov);
    Tweens::Move(&GetNode(), target->Position() + Vec3(0, 2, 3), kMoveSeconds).OnComplete(std::move(onCompleted));
}

void ThirdPersonCamera::EndLookAt(Callback<> onCompleted) {
    FieldOfViewTo(kStandardFov);
    // The destination is read once, here, so the followed node must already be back in its place
    // when this is called.
    Tweens::Move(&GetNode(), FollowPoint() + Vec3(OffsetX, OffsetY, OffsetZ), kMoveSeconds)
        .OnComplete(Bind(this, [this, onCompleted = std::move(onCompleted)] {
            // Cleared before the callback, so that a callback which starts another look keeps the
            // flag it sets.
            _lookAt = false;
            if (onCompleted) onCompleted();
        }));
}

void ThirdPersonCamera::TransLookAtInsect(Vec3 point, Callback<> onCompleted) {
    if (m_isLookAtInsect) return;
    m_isLookAtInsect = true;
    _lookAt = true;
    const Vec3 end = point + Vec3(0.0077f, 1.005f, 1.2427f);
    // One stored offset serves the insect, fish and tree views; starting a second kind before the
    // first has ended would lose the way back.
    m_lookAtTreeOffset = end - GetNode().Position();
    ShiftRig(m_lookAtTreeOffset);
    Tweens::Rotate(&GetNode(), Vec3(133, 0, -180), kMoveSeconds);
    Tweens::Move(&GetNode(), end, kMoveSeconds).OnComplete(std::move(onCompleted));
}

void ThirdPersonCamera::EndLookAtInsect(Callback<> onCompleted) {
    if (!m_isLookAtInsect) return;
    m_isLookAtInsect = false;
    // Comes before EndLookAt, which takes its destination from the followed node's position.
    ShiftRig(-m_lookAtTreeOffset);
    Tweens::Rotate(&GetNode(), kRestEuler, kMoveSeconds);
    EndLookAt(std::move(onCompleted));
}

void ThirdPersonCamera::TransLookAtCatchFish(Callback<> onCompleted) {
    if (m_isLookAtCatchFish) return;
    m_isLookAtCatchFish = true;
    _lookAt = true;
    const Vec3 end = GetNode().Position() + Vec3(0, 3, -4.3f);
    m_lookAtTreeOffset = end - GetNode().Position();
    ShiftRig(m_lookAtTreeOffset);
    Tweens::Rotate(&GetNode(), Vec3(90, 0, -180), kMoveSeconds);
    Tweens::Move(&GetNode(), end, kMoveSeconds).OnComplete(std::move(onCompleted));
}

void ThirdPersonCamera::EndLookAtCatchFish(Callback<> onCompleted) {
    if (!m_isLookAtCatchFish) return;
    m_isLookAtCatchFish = false;
    ShiftRig(-m_lookAtTreeOffset);
    Tweens::Rotate(&GetNode(), kRestEuler, kMoveSeconds);
    EndLookAt(std::move(onCompleted));
}

void ThirdPersonCamera::TransLookAtTree(int id, int type, Vec3 point, Callback<> onCompleted) {
    if (m_isLookAtTree) return;
    m_isLookAtTree = true;
    _lookAt = true;
    // Stays 0 when the id has no row, and the camera then moves onto the point itself.
    float distance = 0;
    if (type == static_cast<int>(RewardState::Tree)) {
        if (const CfgFallTable* fall = CfgFall::TryFind(id)) distance = fall->Distance;
    } else if (const CfgObjectTable* object = CfgObject::TryFind(id)) {
        distance = object->Distance;
    }
    const Vec3 end = point + Vec3(0, 0, distance);
    // From (0, 2, 0) to a point (1, 0, 5) at distance 3, the end is (1, 0, 8) and the offset (1,
    // -2, 8).
    m_lookAtTreeOffset = end - GetNode().Position();
    ShiftRig(m_lookAtTreeOffset);
    Tweens::Move(&GetNode(), end, kMoveSeconds).OnComplete(std::move(onCompleted));
}

void ThirdPersonCamera::EndLookAtTree(Callback<> onCompleted) {
    if (!m_isLookAtTree) return;
    m_isLookAtTree = false;
    ShiftRig(-m_lookAtTreeOffset);
    // No turn back is needed, because the tree view moves the camera without rotating it.
    EndLookAt(std::move(onCompleted));
}

void ThirdPersonCamera::Shake(float seconds, Vec3 strength, int vibrato, float randomness, bool snapping,
                              bool fadeOut) {
    // Holds off late update, which would otherwise pull the node back to its place during the
    // shake.
    _shaking = true;
    Tweens::Shake(&GetNode(), seconds,
                  ShakeStyle{.strength = strength,
                             .vibrato = vibrato,
                             .randomness = randomness,
                             .snapping = snapping,
                             .fadeOut = fadeOut})
        .OnComplete(Bind(this, [this] { _shaking = false; }));
}

}  // namespace tide

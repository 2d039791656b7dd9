#pragma once

#include "engine/core/callback.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tide {

class Camera;
class DepthOfField;

/// The level camera: it hangs above the player's rig, swings to what a performance or a game looks at, blurs the
/// scene behind a description and shakes with a shaken tree.
class ThirdPersonCamera final : public Component {
public:
    static constexpr float OffsetX = 0;
    static constexpr float OffsetY = 2;
    static constexpr float OffsetZ = 0;

    /// Follows the transform from now on, and stands above it at once.
    void SetFollowTran(Ref<Node> follow);
    Ref<Node> FollowTran() const { return followTran; }

    void TransLookAt(Ref<Node> target, Callback<> onCompleted = {});
    void EndLookAt(Callback<> onCompleted = {});
    void TransLookAtInsect(Vec3 point, Callback<> onCompleted = {});
    void EndLookAtInsect(Callback<> onCompleted = {});
    void TransLookAtCatchFish(Callback<> onCompleted = {});
    void EndLookAtCatchFish(Callback<> onCompleted = {});
    /// `type` is the object's reward state: a tree to shake reads its distance from its fall row.
    void TransLookAtTree(int id, int type, Vec3 point, Callback<> onCompleted = {});
    void EndLookAtTree(Callback<> onCompleted = {});

    /// Blurs the scene over a second, or clears it again.
    void StartDOF();
    void EndDOF();

    void Shake(float duration, Vec3 strength, int vibrato, float randomness, bool snapping, bool fadeOut);

    bool IsLookAt() const { return _lookAt; }
    bool IsShaking() const { return _shaking; }
    bool IsLookAtTree() const { return m_isLookAtTree; }
    bool IsLookAtInsect() const { return m_isLookAtInsect; }
    bool IsLookAtCatchFish() const { return m_isLookAtCatchFish; }
    /// The focal length of the blur, from 15 (sharp) to 40.
    float FocalLength() const;

    void Describe(Fields& fields) override;

    float smooth = 10;
    Vec3 followPos{0};
    float startLenth = 15;
    float endLength = 40;
    float duration = 1;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    Vec3 FollowPoint() const;
    void PlaceAtFollowPoint();
    Ref<Camera> OwnCamera() const;
    void FieldOfViewTo(float degrees);
    /// Moves the followed rig by the offset of a special view, or back.
    void ShiftRig(Vec3 offset);

    Ref<Node> followTran;
    Ref<DepthOfField> dof;
    bool _lookAt = false;
    bool startDOF = false;
    bool endDOF = false;
    float startTime = 0;
    Vec3 m_lookAtTreeOffset{0};
    bool m_isLookAtTree = false;
    bool m_isLookAtInsect = false;
    bool m_isLookAtCatchFish = false;
    bool _shaking = false;
};

}  // namespace tide

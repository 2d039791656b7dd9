#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/fields.h"

namespace tide {

/// The kinds of step. The closing step is not authored: the director adds it. A performance whose steps include one
/// at the top has no closing at all, which only a test of the director wants.
enum class EActionNode {
    None,
    Delay,
    Rotate,
    Force,
    MoveBy,
    MoveTo,
    Operate1,
    Operate2,
    Pickup1,
    Pickup2,
    Pickup3,
    Animation,
    Particle,
    Parallel,
    Reset,
    Condition,
    Audio,
    CameraEffect,
    ObjectDescription,
    End = 9999
};
TIDE_ENUM(EActionNode,
          "None Delay Rotate Force MoveBy MoveTo Operate1 Operate2 Pickup1 Pickup2 Pickup3 Animation Particle Parallel "
          "Reset Condition Audio CameraEffect ObjectDescription");
/// By the names above, and "End".
void ReadField(std::string_view text, EActionNode& value, const FieldContext& context);

/// Named places in front of the player's rig.
enum class MoveToType {
    LPut,
    RPut,
    Operate,
    Reach,
    Target,
    HideRight,
    CaomeiTarget,
    ShumeiTarget,
    ShemeiTarget,
    LanmeiTarget,
    ChayeTarget,
    DigTarget,
    OpenBlindBox,
    PickPearl,
    CatchFish,
    QTE
};
TIDE_ENUM(MoveToType,
          "LPut RPut Operate Reach Target HideRight CaomeiTarget ShumeiTarget ShemeiTarget LanmeiTarget ChayeTarget "
          "DigTarget OpenBlindBox PickPearl CatchFish QTE");

/// One authored step of a performance. Each kind reads only some of the fields.
struct ActionDataNode {
    EActionNode Type = EActionNode::None;
    /// Euler angles in degrees.
    Vec3 Angle{0};
    /// A duration or a delay, in seconds.
    float Time = 0;
    /// The local offset of a hand, the object or a particle.
    Vec3 Distance{0};
    /// A relative move.
    Vec3 Pos{0};
    MoveToType MoveTo = MoveToType::LPut;
    tide::Curve Curve;
    Vec3 RigidSpeed{0};
    std::string AnimationName;
    std::string PincerAnimationName;
    /// Under "Particle/".
    std::string ParticleName;
    bool IsParticleFollow = false;
    bool UseRight = false;
    /// Acts on the object, or attaches the hand to it, rather than acting on a hand.
    bool IsAttachObj = false;
    /// Under "Audio/UI/".
    std::string ResName;
    bool IsRemove = false;
    /// The steps inside a delay, a parallel step or a condition.
    std::vector<ActionDataNode> Children;

    void Describe(Fields& fields);
};

/// A performance: what the hands and an object do when it is tapped. Authored under "Performance/" as
/// `<ActionSO trail="..."><step type="MoveTo" .../></ActionSO>`.
class ActionSO final : public AssetBase {
public:
    static Asset<ActionSO> Read(const XmlElement& root);
    void Describe(Fields& fields);

    /// The particle on the object while it waits in its room; empty for none.
    std::string Trail;
    std::vector<ActionDataNode> Actions;
};

}  // namespace tide

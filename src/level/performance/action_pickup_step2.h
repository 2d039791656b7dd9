#pragma once

#include <string>

#include "engine/core/curve.h"
#include "engine/core/maths.h"
#include "level/performance/action_node.h"

namespace tide {

/// The grab: the hand closes on the object and the two are joined, the hand onto the object or the object into the
/// hand. Whichever of them then hangs from the rig is pulled back within reach of the camera if it lies outside.
class ActionPickupStep2 final : public ActionNode {
public:
    ActionPickupStep2(SimpleDirector& director, bool isRight, bool isAttachObj, Vec3 distance, Vec3 angle, Curve curve,
                      std::string animName, std::string animPincer);

    void OnEnter() override;

    /// The place within reach nearest to a local position: x within ±0.5, z within -4.2 to -1.6.
    static Vec3 WithinReach(Vec3 position);

private:
    EntityObjectPincer* m_pincer;
    Ref<Node> m_tranAttach;
    Vec3 m_distance;
    Vec3 m_angle;
    bool m_isAttachObj;
    bool m_isRight;
    std::string m_animName;
    std::string m_animPincer;
    Curve m_curve;
};

}  // namespace tide

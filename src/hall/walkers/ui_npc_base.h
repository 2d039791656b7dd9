#pragma once

#include <map>
#include <memory>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tide {

class Canvas;
class Figure;
class Spline;

/// Where walkers stop along a path: a stall id on a customer path, a stand id on a museum path, -1 at its end.
using PointMap = std::map<const Node*, int>;

/// Base of every figure that walks in the hall. It moves its own rect along a spline of the hall page, picks one of
/// eight facings of its puppet from the direction of travel, and keeps figures lower on the page in front. A derived
/// view says what the figure does on the way in its walk routine, which starts on the first frame after `SetUpNPC`.
class UINPCBase : public Component {
public:
    enum class NPCDirection : int {
        Left,
        Right,
        Up,
        Down,
        Idle_Front_Left,
        Idle_Back_Left,
        Idle_Front_Right,
        Idle_Back_Right,
    };

    /// Heights of the hall content that the draw order spreads over.
    static constexpr float kContentHeight = 4562;

    void SetUpNPC(Ref<Spline> spline, float initialPosition);

    NPCDirection CurrentDir() const { return currentDir; }
    bool IsReachToEnd() const { return isReachToEnd; }
    void SetReachToEnd(bool reached) { isReachToEnd = reached; }
    float NormalizedT() const { return m_normalizedT; }
    float Speed() const { return speed; }
    Ref<Figure> Body() const { return skeletonAnimation; }
    /// The path it walks; null before `SetUpNPC`.
    Ref<Spline> Path() const { return NpcCurve; }
    /// Stops or resumes the puppet's clip; the walk goes on.
    void SetFrozen(bool frozen);

    void PlayMove(Vec3 tangent);
    void PlayIdle(Vec3 tangent);
    void PlayDirection(NPCDirection dir);

    /// The draw order of a figure whose rect stands so high in the hall content.
    static int SortingOrderAt(float y);

    void Describe(Fields& fields) override;

protected:
    virtual void DoUpdate() {}
    /// The base figure stands at the start of its path, facing along it.
    virtual Routine task_NpcAction();

    /// What the path says at the figure's position: its tangent (whatever the direction of travel), the point ahead
    /// and that point's place in the world. Good until the routine next waits: a later frame may have moved the path.
    struct Stride {
        Vec3 tangent{0};
        const Node* ahead = nullptr;
        Vec3 aheadAt{0};
    };

    void npcInIdle();
    /// Moves the figure along its spline by this frame's share of its speed, scaled with the zoom of the content, and
    /// says what the path gives at the new position. That is asked before the figure moves, while the path's place in
    /// the world is still known to be up to date; asked after, it would be checked again up through every ancestor.
    Stride StepAlongSpline();
    /// What the path gives at the figure's position as it stands now.
    Stride StrideHere() const;
    /// Puts the figure at the start of its spline.
    void PlaceAtStart();
    /// The direction of travel at the figure's position, and whether it is within reach of the point ahead.
    Vec3 TravelTangent(const Stride& stride) const { return speed < 0 ? -stride.tangent : stride.tangent; }
    bool HasArrived(const Stride& stride) const;
    /// Pauses for two seconds, looking about.
    Routine LookAround();

    Ref<Figure> skeletonAnimation;
    float defaultSpeed = 0.4f;
    float NpcIdleCD = 5;
    Ref<Canvas> npcCanvas;
    bool npcIdle = false;
    float m_normalizedT = 0;
    float speed = 0;
    NPCDirection currentDir = NPCDirection::Right;
    Ref<Spline> NpcCurve;
    bool isInit = false;
    std::shared_ptr<const PointMap> point2Boot;
    bool isReachToEnd = false;
    float lastNpcIdleTime = 0;

private:
    void OnUpdate() override;

    /// The puppet shows its authored pose until the first facing is played.
    bool m_hasPlayed = false;
};

/// The arrival radius, in world units.
inline constexpr float kArrivalDistance = 0.1f;

}  // namespace tide

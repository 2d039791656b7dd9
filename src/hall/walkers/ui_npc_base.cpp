/*
 * Moves a hall figure along its spline and keeps its facing and draw order in step. SetUpNPC
 * stores the path and raises a flag; the next OnUpdate clears it and starts the virtual walk
 * routine. A walking routine advances m_normalizedT through StepAlongSpline, reads the tangent and
 * the point ahead from the returned Stride, and feeds the tangent to PlayMove or PlayIdle. The
 * sign of speed holds the direction of travel, so a routine turns its figure round by negating it.
 */
#include "hall/walkers/ui_npc_base.h"

#include <algorithm>
#include <cmath>

#include "data/procedures/fsm_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_ray_caster.h"
#include "engine/motion/figure.h"
#include "engine/paths/spline.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/node_local_space.h"
#include "engine/scene/rect.h"
#include "platform/clock.h"
#include "platform/slot.h"

namespace tide {
namespace {

constexpr int kSortingMiddle = 450;
constexpr float kSortingSpread = 700;
constexpr int kStepAccuracy = 3;

struct Facing {
    const char* clip;
    float scaleX;
};

// A walk and the idle for the same tangent share the clip's first letter and its flip: Right and
// Idle_Front_Left both play an f clip unflipped, though their names differ. Changing one sign
// alone would mirror the figure as it stops.
Facing FacingOf(UINPCBase::NPCDirection dir) {
    using D = UINPCBase::NPCDirection;
    switch (dir) {
        case D::Left: return {"c_walking01", -1};
        case D::Right: return {"f_walking01", 1};
        case D::Up: return {"c_walking01", 1};
        case D::Down: return {"f_walking01", -1};
        case D::Idle_Front_Left: return {"f_stand01", 1};
        case D::Idle_Back_Left: return {"c_stand01", -1};
        case D::Idle_Front_Right: return {"f_stand01", -1};
        case D::Idle_Back_Right: return {"c_stand01", 1};
    }
    return {"f_stand01", 1};
}

/// The walkers share their parent, the hall's content, whose space each of them steps in.
Slot<LocalSpace> g_walkersSpace;

bool IsInGame() {
    const Ref<FsmManager> fsm = FsmManager::Instance();
    return fsm && fsm->IsInGame();
}

}  // namespace

TIDE_COMPONENT(UINPCBase);

// A y of 0 gives order 450, 2281 gives 100 and -2281 gives 800. One step covers about 6.5 units of
// height, and truncation gives figures nearer than that to y = 0 the same order.
int UINPCBase::SortingOrderAt(float y) {
    return kSortingMiddle - static_cast<int>(std::trunc(y / kContentHeight * kSortingSpread));
}

void UINPCBase::SetUpNPC(Ref<Spline> spline, float initialPosition) {
    m_normalizedT = std::clamp(initialPosition, 0.0f, 1.0f);
    NpcCurve = spline;
    GetNode().SetActive(true);
    isInit = true;
    isReachToEnd = false;
    // Positive again, so a figure that was walking back sets out forwards.
    speed = defaultSpeed;
    const bool inGame = IsInGame();
    SetFrozen(inGame);
    if (const Ref<CanvasRayCaster> caster = GetNode().Get<CanvasRayCaster>()) caster->SetEnabled(!inGame);
    if (const Ref<Node> debate = GetNode().FindDescendant("Debate")) {
        if (const Ref<CanvasRayCaster> caster = debate->Get<CanvasRayCaster>()) caster->SetEnabled(!inGame);
    }
}

void UINPCBase::SetFrozen(bool frozen) {
    if (skeletonAnimation) skeletonAnimation->SetFrozen(frozen);
}

void UINPCBase::OnUpdate() {
    if (isInit) {
        isInit = false;
        StartRoutine(task_NpcAction());
        npcInIdle();
    }
    // The node holds its rect's anchored position: asked of the node, the rect stays out of the cache.
    if (npcCanvas) npcCanvas->SetSortingOrder(SortingOrderAt(GetNode().AnchoredPosition().y));
    DoUpdate();
}

// Each quadrant owns one of the axes beside it: (1, 0) plays Up, (0, -1) Right, (-1, 0) Down and
// (0, 1) Left. A zero tangent matches no branch, so the last facing stays.
void UINPCBase::PlayMove(Vec3 tangent) {
    if (tangent.x > 0 && tangent.y >= 0) return PlayDirection(NPCDirection::Up);
    if (tangent.x >= 0 && tangent.y < 0) return PlayDirection(NPCDirection::Right);
    if (tangent.x <= 0 && tangent.y > 0) return PlayDirection(NPCDirection::Left);
    if (tangent.x < 0 && tangent.y <= 0) return PlayDirection(NPCDirection::Down);
}

void UINPCBase::PlayIdle(Vec3 tangent) {
    if (tangent.x > 0 && tangent.y >= 0) return PlayDirection(NPCDirection::Idle_Back_Right);
    if (tangent.x >= 0 && tangent.y < 0) return PlayDirection(NPCDirection::Idle_Front_Left);
    if (tangent.x <= 0 && tangent.y > 0) return PlayDirection(NPCDirection::Idle_Back_Left);
    if (tangent.x < 0 && tangent.y <= 0) return PlayDirection(NPCDirection::Idle_Front_Right);
}

void UINPCBase::PlayDirection(NPCDirection dir) {
    // currentDir starts as Right, so without m_hasPlayed a first call for Right would be dropped
    // and no clip started.
    if (dir == currentDir && m_hasPlayed) return;
    currentDir = dir;
    m_hasPlayed = true;
    if (!skeletonAnimation) return;
    const Facing facing = FacingOf(dir);
    skeletonAnimation->SetFlipped(false);
    skeletonAnimation->SetFlipped(facing.scaleX < 0);
    skeletonAnimation->Play(facing.clip, true);
}

void UINPCBase::npcInIdle() {
    if (!npcIdle) return;
    StepAlongSpline();
}

UINPCBase::Stride UINPCBase::StepAlongSpline() {
    if (!NpcCurve) return {};
    Node& node = GetNode();
    const Node* parent = node.ParentNode();
    const float zoom = parent ? parent->LocalScale().x : 1;
    // StepAlong moves m_normalizedT on as well. At speed 0.4 a 0.05 s frame asks for 0.02 at zoom
    // 1 and 0.04 at zoom 2, which keeps the pace relative to the content.
    const Spline::Stride step = NpcCurve->StepAlong(m_normalizedT, Clock::Delta() * speed * zoom, kStepAccuracy);
    // The point ahead stands where it stood before the figure's move, which is no ancestor of it.
    const Stride stride{step.tangent, step.ahead, step.ahead->Position()};
    if (parent) {
        node.SetLocalPosition(g_walkersSpace->ToLocal(*parent, step.point));
    } else {
        node.SetPosition(step.point);
    }
    return stride;
}

UINPCBase::Stride UINPCBase::StrideHere() const {
    if (!NpcCurve) return {};
    const Node& ahead = NpcCurve->PointAhead(m_normalizedT);
    return {NpcCurve->TangentAt(m_normalizedT), &ahead, ahead.Position()};
}

void UINPCBase::PlaceAtStart() {
    GetNode().SetPosition(NpcCurve->PointAt(0));
}

// The empty Stride returned without a path has no point ahead and so never counts as arrived.
bool UINPCBase::HasArrived(const Stride& stride) const {
    return stride.ahead && glm::distance(GetNode().Position(), stride.aheadAt) < kArrivalDistance;
}

Routine UINPCBase::LookAround() {
    // The sign is kept too: a figure walking back at -0.4 resumes at -0.4.
    const float saved = speed;
    npcIdle = true;
    speed = 0;
    PlayDirection(NPCDirection::Idle_Back_Left);
    co_await Seconds(1);
    PlayDirection(NPCDirection::Idle_Back_Right);
    co_await Seconds(1);
    // Stamped after the pause, so a cooldown measured from it leaves out the two seconds spent
    // looking.
    lastNpcIdleTime = static_cast<float>(Clock::GameTime());
    npcIdle = false;
    speed = saved;
}

Routine UINPCBase::task_NpcAction() {
    if (!NpcCurve) co_return;
    PlaceAtStart();
    while (true) {
        // With its path gone it stands where it was.
        if (NpcCurve) PlayIdle(NpcCurve->TangentAt(m_normalizedT));
        co_await NextFrame();
    }
}

void UINPCBase::Describe(Fields& fields) {
    fields("body", skeletonAnimation);
    fields("defaultSpeed", defaultSpeed);
    fields("idleCD", NpcIdleCD);
    fields("npcCanvas", npcCanvas);
}

}  // namespace tide

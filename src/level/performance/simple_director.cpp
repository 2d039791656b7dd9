/*
 * Turns an object's authored steps into a queue of nodes and plays them one after another for a
 * player and an object. SetActor comes first, then Action, which builds the queue and enters the
 * first step; after that OnUpdate drives the current step and moves on when it reports that it
 * can. Replaced and cleared nodes are handed to Retire rather than freed on the spot.
 * SetPerforming announces the start and the end of a performance to the UI.
 */
#include "level/performance/simple_director.h"

#include "data/config/object_tables.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "framework/events/event_manager.h"
#include "level/battle_define.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/entity_player.h"
#include "level/game_world_base.h"
#include "level/performance/action_audio.h"
#include "level/performance/action_camera_effect.h"
#include "level/performance/action_condition.h"
#include "level/performance/action_delay.h"
#include "level/performance/action_description.h"
#include "level/performance/action_end.h"
#include "level/performance/action_force.h"
#include "level/performance/action_move_by.h"
#include "level/performance/action_move_to.h"
#include "level/performance/action_operate_step1.h"
#include "level/performance/action_operate_step2.h"
#include "level/performance/action_parallel.h"
#include "level/performance/action_particle.h"
#include "level/performance/action_pickup_step1.h"
#include "level/performance/action_pickup_step2.h"
#include "level/performance/action_pickup_step3.h"
#include "level/performance/action_play_anim.h"
#include "level/performance/action_reset.h"
#include "level/performance/action_rotate.h"
#include "level/performance/action_so.h"

namespace tide {
namespace {

/// An object whose hand is the second right hand lifts that hand into view while the first steps play.
constexpr int kGrabByHand = 2;
constexpr float kHandRaiseSeconds = 0.5f;

}  // namespace

SimpleDirector::SimpleDirector() = default;

SimpleDirector::~SimpleDirector() = default;

// Has to come before Action: steps pick their hand, and ActionPickupStep2 its grip, while they are
// being built, so a later change does not reach steps already in the queue.
void SimpleDirector::SetActor(Ref<EntityPlayer> player, Ref<EntityPickupObject> pickItem) {
    m_player = std::move(player);
    m_pickItem = std::move(pickItem);
}

bool SimpleDirector::HasActors() const {
    // The object's entity may already be gone while the end of its performance is still running.
    return m_player.IsSet() && m_pickItem.IsSet();
}

void SimpleDirector::Action() {
    if (!m_player || !m_pickItem) return;
    const CfgObjectTable* row = m_pickItem->Avatar() ? m_pickItem->Avatar()->TabAvatar() : nullptr;
    if (row && row->Grab_type == kGrabByHand && m_player->rightHand) {
        // Nothing waits for this tween; the first step is entered in the same call.
        Tweens::MoveLocal(m_player->rightHand->Root(),
                          BattleDefine::Player_RightInitPos + BattleDefine::PlayerCameraOffset(), kHandRaiseSeconds);
    }
    ParseAndDoPerformance();
}

void SimpleDirector::ParseAndDoPerformance() {
    // A performance that failed to load plays its end alone, so the object is still picked.
    const std::vector<ActionDataNode>* steps =
        m_pickItem && m_pickItem->Avatar() ? m_pickItem->Avatar()->GetPerformanceInfos() : nullptr;
    // Drops what is left of an earlier queue. A step that is still running stays until
    // EnterNextNode replaces it.
    ClearNodes();
    bool hasEnd = false;
    if (steps) {
        for (const ActionDataNode& step : *steps) {
            // Top-level steps alone count: with an End nested in a parallel step, the closing step
            // is still added.
            hasEnd = hasEnd || step.Type == EActionNode::End;
            m_actionNodes.push_back(ParseAction(step));
        }
    }
    if (!hasEnd) m_actionNodes.push_back(std::make_unique<ActionEnd>(*this));
    DoPerform();
}

// Builds the node for one step and, by calling itself, the nodes of its children, so the whole
// tree exists before the first step is entered. A Parallel step with two children gives one queue
// entry that owns two nodes.
std::unique_ptr<ActionNode> SimpleDirector::ParseAction(const ActionDataNode& data) {
    // Takes the container as an argument because a delay wants a deque, while a parallel step and
    // a condition want a vector. For the other kinds, authored children are ignored.
    const auto children = [&]<class List>(List list) {
        for (const ActionDataNode& child : data.Children) list.push_back(ParseAction(child));
        return list;
    };
    switch (data.Type) {
        case EActionNode::Delay:
            return std::make_unique<ActionDelay>(*this, data.Time, children(std::deque<std::unique_ptr<ActionNode>>()));
        case EActionNode::Rotate:
            return std::make_unique<ActionRotate>(*this, data.Angle, data.Time, data.IsAttachObj, data.UseRight,
                                                  data.Curve);
        case EActionNode::Force: return std::make_unique<ActionForce>(*this, data.RigidSpeed);
        case EActionNode::MoveBy:
            return std::make_unique<ActionMoveBy>(*this, data.Pos, data.Time, data.IsAttachObj, data.UseRight,
                                                  data.Curve);
        case EActionNode::MoveTo:
            return std::make_unique<ActionMoveTo>(*this, data.MoveTo, data.Time, data.IsAttachObj, data.UseRight,
                                                  data.Curve);
        case EActionNode::Operate1:
            return std::make_unique<ActionOperateStep1>(*this, data.PincerAnimationName, data.Time, data.Curve);
        case EActionNode::Operate2:
            return std::make_unique<ActionOperateStep2>(*this, data.IsAttachObj, data.Distance, data.Angle,
                                                        data.AnimationName, data.PincerAnimationName);
        case EActionNode::Pickup1:
            return std::make_unique<ActionPickupStep1>(*this, data.UseRight, data.Time, data.Distance,
                                                       data.PincerAnimationName, data.Curve);
        case EActionNode::Pickup2:
            return std::make_unique<ActionPickupStep2>(*this, data.UseRight, data.IsAttachObj, data.Distance,
                                                       data.Angle, data.Curve, data.AnimationName,
                                                       data.PincerAnimationName);
        case EActionNode::Pickup3:
            return std::make_unique<ActionPickupStep3>(*this, data.UseRight, data.MoveTo, data.Time, data.Curve,
                                                       data.AnimationName, data.PincerAnimationName);
        case EActionNode::Animation:
            return std::make_unique<ActionPlayAnim>(*this, data.UseRight, data.AnimationName, data.PincerAnimationName);
        case EActionNode::Particle:
            return std::make_unique<ActionParticle>(*this, data.ParticleName, data.IsParticleFollow, data.Distance,
                                                    data.IsRemove);
        case EActionNode::Parallel:
            return std::make_unique<ActionParallel>(*this, children(std::vector<std::unique_ptr<ActionNode>>()));
        case EActionNode::Reset: return std::make_unique<ActionReset>(*this, data.AnimationName, data.Time, data.Curve);
        case EActionNode::Condition:
            return std::make_unique<ActionCondition>(*this, children(std::vector<std::unique_ptr<ActionNode>>()));
        case EActionNode::Audio: return std::make_unique<ActionAudio>(*this, data.ResName);
        case EActionNode::CameraEffect: return std::make_unique<ActionCameraEffect>(*this, data.Time);
        case EActionNode::ObjectDescription: return std::make_unique<ActionDescription>(*this);
        default:
            // Unknown kinds and an authored end are a wait of nothing.
            return std::make_unique<ActionDelay>(*this, 0.f, std::deque<std::unique_ptr<ActionNode>>());
    }
}

// The first step is entered before the flag goes up, so its OnEnter runs ahead of the message to
// the UI. If no actors were set, the queue is left as it is.
void SimpleDirector::DoPerform() {
    if (m_actionNodes.empty() || !HasActors()) return;
    EnterNextNode();
    SetPerforming(true);
}

// Does one thing per call: update the running step, enter the next, or close the performance. Take
// an instant step, a delay and the closing step: DoPerform enters the first, the next update
// enters the delay, later ones run it, and the update after it has ended enters the closing step.
void SimpleDirector::OnUpdate(float dt) {
    if (!m_isPerforming || !HasActors()) return;
    if (m_actionNode && !m_actionNode->CanDoNext()) {
        m_actionNode->OnUpdate(dt);
        return;
    }
    if (!m_actionNodes.empty()) {
        EnterNextNode();
        return;
    }
    DropCurrentNode();
    SetPerforming(false);
}

// Cuts the performance short: the waiting steps give way to the closing step alone, which
// DoPerform, given actors, enters at once in place of the running one. The UI then gets another
// start message even if a performance was already under way.
void SimpleDirector::DoRevert() {
    ClearNodes();
    m_actionNodes.push_back(std::make_unique<ActionEnd>(*this));
    DoPerform();
}

// Empties the queue without stopping the running step. Once that step has finished, OnUpdate finds
// nothing to enter and ends the performance without a closing step.
void SimpleDirector::DoExit() {
    ClearNodes();
}

void SimpleDirector::EnterNextNode() {
    DropCurrentNode();
    m_actionNode = std::move(m_actionNodes.front());
    // Taken off the queue before OnEnter, which may itself clear the queue; the entered node must
    // not be among those cleared. Callers check first that the queue is not empty, as front
    // requires.
    m_actionNodes.pop_front();
    m_actionNode->OnEnter();
}

void SimpleDirector::ClearNodes() {
    // A node may clear the list from inside one of its own calls, so none is freed before the frame ends.
    for (std::unique_ptr<ActionNode>& node : m_actionNodes) Retire(std::move(node));
    m_actionNodes.clear();
}

void SimpleDirector::DropCurrentNode() {
    Retire(std::move(m_actionNode));
}

void SimpleDirector::SetPerforming(bool performing) {
    // Changed before the message goes out, so a listener that asks the director sees the new
    // state.
    m_isPerforming = performing;
    // The player may be gone by the end of a performance; the message is still sent, with both
    // counts at 0.
    const GameWorldBase* world = m_player ? m_player->World().Get() : nullptr;
    SendMessage(BattleEvent::Battle2UIPerformState{.IsPerforming = performing,
                                                   .HasItem = world ? world->RoomHasItemNum() : 0,
                                                   .HasBound = world ? world->RoomHasShowNum() : 0});
}

}  // namespace tide

/*
 * Moves a bag object with the finger along two routes: pointer events on its model, and a poll in
 * `OnUpdate` that serves whichever object the bag manager names as dragged, even if its model was
 * never pressed. Both share the finger id and the pair `Hold` and `Let`. Once no live touch is
 * left, the poll lets the object go and clears the dragged id, and from the next frame its height
 * decides whether it has left the bag.
 */
#include "level/bag/entity_drag_controller.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "level/bag/bag_manager.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_sequence.h"

namespace tide {
namespace {

/// The two drag steps of the first level's guide, and the entity that each lets the finger move.
constexpr int kFirstDragStep = 10104;
constexpr int kSecondDragStep = 10105;

constexpr Vec3 kNoTurnAboutZ{1, 1, 0};

const Touch* FindTouch(int pointer) {
    for (const Touch& touch : Input::Touches()) {
        if (touch.pointer == pointer) return &touch;
    }
    return nullptr;
}

}  // namespace

TIDE_COMPONENT(EntityDragController);

void EntityDragController::Describe(Fields& fields) {
    fields("dragOffset", m_dragOffset);
}

void EntityDragController::OnAwake() {
    m_body = GetNode().GetInParents<Body>();
    // Kept because `Hold` narrows the body's axes and `Let` has to put the authored ones back.
    if (m_body) m_turnAxes = m_body->TurnAxes();
}

void EntityDragController::SetEntityId(int entityId) {
    m_entityId = entityId;
    // Forgets the old finger, so a reused model does not go on following it.
    m_isTracking = false;
}

void EntityDragController::OnUpdate() {
    // The test for 0 matters: an object without an id would otherwise match the manager's 0 for
    // "none".
    if (m_entityId != 0 && m_entityId == BagManager::CurrentDragObjId()) {
        if (!m_isTracking) {
            // No press has named a finger yet, so the first touch is adopted unless it has just
            // ended.
            const auto touches = Input::Touches();
            if (!touches.empty() && touches.front().phase != Touch::Phase::Ended) {
                m_fingerId = touches.front().pointer;
                m_isTracking = true;
            }
        }
        const Touch* touch = m_isTracking ? FindTouch(m_fingerId) : nullptr;
        if (touch && touch->phase != Touch::Phase::Ended) {
            BagManager::SetDraging(true);
            Hold();
            FollowScreenPoint(touch->position);
            // Skips the height check, as a held object may still be below the floor.
            return;
        }
        m_isTracking = false;
        Let();
        BagManager::SetDraging(false);
        BagManager::SetCurrentDragObjId(0);
        return;
    }
    if (GetNode().Position().y < kOutOfBagHeight) IsOutOfBag = true;
}

bool EntityDragController::MayTakePointer() const {
    if (m_entityId == 0) return false;
    // With no guide running, any object with an id may move. During one, step 10105 frees entity 2
    // alone, and a missing sequence gives step 0, which frees none.
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (!guides || !guides->IsDoingGuide()) return true;
    const Ref<NewbieGuideSequence> sequence = NewbieGuideSequence::Instance();
    const int step = sequence ? sequence->StepId() : 0;
    return (step == kFirstDragStep && m_entityId == 1) || (step == kSecondDragStep && m_entityId == 2);
}

void EntityDragController::OnPointerDown(const PointerEvent& event) {
    if (!MayTakePointer()) return;
    BagManager::SetCurrentDragObjId(m_entityId);
    m_fingerId = event.pointer;
    m_isTracking = true;
    Hold();
    BagManager::SetDraging(true);
}

void EntityDragController::OnDrag(const PointerEvent& event) {
    if (!MayTakePointer()) return;
    FollowScreenPoint(event.position);
}

// Leaves the dragged id set; `OnUpdate` clears it when it finds the touch ended or gone.
void EntityDragController::OnPointerUp(const PointerEvent&) {
    if (!MayTakePointer()) return;
    Let();
    BagManager::SetDraging(false);
}

void EntityDragController::Hold() {
    if (!m_body) return;
    // Multiplied axis by axis: authored (1, 1, 1) becomes (1, 1, 0) while held.
    m_body->SetTurnAxes(m_turnAxes * kNoTurnAboutZ);
    m_body->SetKinematic(true);
    m_body->SetVelocity(Vec3(0));
}

void EntityDragController::Let() {
    if (!m_body) return;
    m_body->SetTurnAxes(m_turnAxes);
    m_body->SetKinematic(false);
}

void EntityDragController::FollowScreenPoint(Vec2 screen) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    GetNode().SetPosition(camera->ScreenToWorld(Vec3(screen, 0)) + m_dragOffset);
}

}  // namespace tide

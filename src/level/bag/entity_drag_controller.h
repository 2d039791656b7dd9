#pragma once

#include "engine/core/maths.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace tide {

class Body;

/// Sits on the root of a find's bag model, beside its `Body`, and makes it draggable: the object that the bag stage
/// names as dragged follows the finger, flat and still, and falls when the finger lifts. An object that drops below
/// the bag's floor reports that it is out of the bag. The model is authored; the entity gives it its id.
///
///     <Node name="Scallop"><With.Body moveAxes="1 1 0"/><With.BoxCollider size="0.3 0.2 0.3"/>
///       <With.EntityDragController/><MeshView mesh="scallop"/></Node>
class EntityDragController final : public Component, public PressHandler, public DragHandler {
public:
    /// Below this height an object has left the bag.
    static constexpr float kOutOfBagHeight = -1;

    void SetEntityId(int entityId);
    int EntityId() const { return m_entityId; }
    bool IsOutOfBag = false;
    Ref<Body> GetBody() const { return m_body; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    void OnUpdate() override;

    /// Whether the pointer may move this object now: while a guide runs, only the find that its drag step is about.
    bool MayTakePointer() const;
    void Hold();
    void Let();
    void FollowScreenPoint(Vec2 screen);

    int m_entityId = 0;
    Ref<Body> m_body;
    /// The axes that the model may turn about, as authored.
    Vec3 m_turnAxes{1};
    /// Added to the finger's point on the camera's plane.
    Vec3 m_dragOffset{0, 0, 1};
    int m_fingerId = 0;
    bool m_isTracking = false;
};

}  // namespace tide

#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"

namespace tide {

/// What a feature supplies for one step of a guide.
struct NewbieGuideData {
    /// A hidden `<GuideMarker>` in the feature's window: its rect makes the hole, and a copy of it is shown there.
    /// None for the steps that only wait or take a tap anywhere.
    Ref<Node> target;
    /// The feature's real action, run when the step completes.
    Callback<> clickAction;
    /// For a step on a point of the 3D scene: moves the target over that point. It runs in every frame while the step
    /// is shown, so that the hole stays on its object while the camera settles or moves.
    Callback<> place;
    /// For a drag step: the press, each further frame, and the release.
    Callback<> beginAction;
    Callback<> onDragAction;
    Callback<> endDragAction;
    /// Whether the guide keeps touches from what lies beneath it during a tap step.
    bool enableGraphicRaycaster = true;
    /// For a drag, dig or catch step: an object that also implements the interface for it, below.
    Ref<Object> conditionClass;
};

/// The bag's list, as a drag step sees it.
class GuideDragCondition {
public:
    virtual bool IsItemBeingDragged() const = 0;
    virtual bool HasItemLeftContainer() const = 0;
    /// The step has been completed; supply the next one.
    virtual void CheckNextDragStep() = 0;

protected:
    ~GuideDragCondition() = default;
};

class GuideDigCondition {
public:
    /// From 0 to 1.
    virtual float DigProgress() const = 0;

protected:
    ~GuideDigCondition() = default;
};

class GuideCatchCondition {
public:
    virtual bool IsCatchSuccess() const = 0;

protected:
    ~GuideCatchCondition() = default;
};

}  // namespace tide

/*
 * Works out what a node inherits by folding the components of each ancestor into one state, from
 * the root down to the node itself.
 */
#include "engine/canvas/branch_state.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_component.h"
#include "engine/canvas/canvas_space.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace tide {
namespace {

void EnterDownTo(BranchState& state, const Node& node) {
    // The root is entered first, so that the nearest ray caster, which overwrites `castsRays`, has
    // the last word.
    if (const Node* parent = node.ParentNode()) EnterDownTo(state, *parent);
    state.Enter(node);
}

}  // namespace

BranchState BranchState::Of(const Node& node) {
    BranchState state;
    state.camera = CameraOf(node).Get();
    EnterDownTo(state, node);
    return state;
}

void BranchState::Enter(const Node& node) {
    for (const auto& component : node.Components()) {
        if (const CanvasComponent* part = component->AsCanvasComponent()) {
            if (part->IsRunning()) part->Affect(*this);
        } else if (const Canvas* canvas = component->AsCanvas()) {
            // Asked even when it is not running, since a disabled canvas has to hide its branch.
            canvas->Affect(*this);
        }
    }
}

}  // namespace tide

#include "engine/canvas/layout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/canvas/layout_group.h"
#include "engine/canvas/layout_item.h"
#include "engine/canvas/size_fitter.h"
#include "engine/core/guard.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "platform/slot.h"

namespace tide::Layout {
namespace {

/// One rebuild can resize, and so mark, a separate tree further down. Whatever is left after this many rounds waits
/// for the next frame, so a layout that chases its own size cannot hang the game.
constexpr int kMaxRounds = 8;

struct State {
    std::vector<Ref<Node>> marked;
    /// The tree being rebuilt, whose own changes must not mark it again.
    const Node* rebuilding = nullptr;
};

Slot<State> g_layout;

bool IsArrangedByParent(const Node& node) {
    const Node* parent = node.ParentNode();
    return parent && RunningOn<LayoutGroup>(*parent) && LayoutGroup::TakesPart(node);
}

/// The top of the unbroken chain of groups that the node is in.
Node& TopOf(Node& node) {
    return IsArrangedByParent(node) ? TopOf(*node.ParentNode()) : node;
}

bool HasLayout(const Node& node) {
    return RunningOn<LayoutGroup>(node) || RunningOn<SizeFitter>(node);
}

void ArrangeTree(const Node& node, Axis axis) {
    LayoutGroup* group = RunningOn<LayoutGroup>(node);
    if (!group) return;
    group->Arrange(axis);
    for (const Rect* member : group->Members()) ArrangeTree(member->GetNode(), axis);
}

void Rebuild(const Node& top) {
    std::erase_if(g_layout->marked, [&](const Ref<Node>& node) { return node.Get() == &top; });
    const Node* outer = std::exchange(g_layout->rebuilding, &top);
    Guarded("layout", [&] {
        for (const Axis axis : {kAxisX, kAxisY}) {
            if (SizeFitter* fitter = RunningOn<SizeFitter>(top)) fitter->Fit(axis);
            ArrangeTree(top, axis);
        }
    });
    g_layout->rebuilding = outer;
}

void RebuildTreesFrom(Node& node) {
    if (!IsArrangedByParent(node) && HasLayout(node)) Rebuild(node);
    for (const Ref<Node>& child : node.Children()) {
        if (child->IsActive()) RebuildTreesFrom(*child);
    }
}

}  // namespace

void Invalidate(Node& node) {
    if (!node.IsActiveInTree()) return;
    Node& top = TopOf(node);
    if (&top == g_layout->rebuilding || !HasLayout(top)) return;
    std::vector<Ref<Node>>& marked = g_layout->marked;
    if (std::ranges::find(marked, &top, &Ref<Node>::Get) == marked.end()) marked.emplace_back(top);
}

void RebuildNow(Node& node) {
    if (IsArrangedByParent(node)) Rebuild(TopOf(node));
    RebuildTreesFrom(node);
}

void RebuildMarked() {
    for (int round = 0; round < kMaxRounds && !g_layout->marked.empty(); ++round) {
        for (const Ref<Node>& node : std::exchange(g_layout->marked, {})) {
            if (node && node->IsActiveInTree()) Rebuild(TopOf(*node));
        }
    }
}

float PreferredLength(const Node& node, Axis axis) {
    const LayoutItem* item = RunningOn<LayoutItem>(node);
    if (item && item->PreferredLength(axis) >= 0) return item->Limited(axis, item->PreferredLength(axis));
    float length = kAnyLength;
    for (const auto& component : node.Components()) {
        const auto* part = dynamic_cast<const CanvasComponent*>(component.get());
        if (part && part->IsRunning()) length = std::max(length, part->PreferredLength(axis));
    }
    return item && length >= 0 ? item->Limited(axis, length) : length;
}

}  // namespace tide::Layout

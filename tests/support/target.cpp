/*
 * Turns what a test means by a target into nodes or a point, afresh at each call. `Matches`
 * gathers the candidate nodes and `PlainPoint` covers targets that are a mere place, which the
 * callers try first. `VisibleBox` then decides what counts as shown, and `Probe` looks for a spot
 * in that box where a tap gets through. When a caller that must have an answer finds none, `Fail`
 * works out the reason and throws.
 */
#include "support/target.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/gui/gui_pass.h"
#include "engine/input/hits.h"
#include "engine/input/pointers.h"
#include "engine/scene/scene.h"
#include "platform/display.h"
#include "platform/parse.h"
#include "support/sight.h"

namespace tide {
namespace {

/// The grid of points that is tried on a target reaches this many steps to each side of its middle.
constexpr int kProbeSteps = 3;

bool IsOnScreen(Vec2 point) {
    return point == glm::clamp(point, Vec2(0), Vec2(Display::Size()));
}

template <class Visit>
void Walk(Node& node, const Visit& visit) {
    visit(node);
    for (const auto& child : node.ChildNodes()) Walk(*child, visit);
}

/// Whether the node has the last name, and its ancestors the others in order.
bool HasPath(const Node& node, std::vector<std::string_view> names) {
    if (node.Name() != names.back()) return false;
    // Climbs from the node itself and strikes off names from the last to the first, passing over
    // ancestors that do not fit. For "UIHome/Add" on UIHome/Coins/Add it strikes Add, skips Coins,
    // strikes UIHome and is done.
    for (const Node* above = &node; above && !names.empty(); above = above->ParentNode()) {
        if (above->Name() == names.back()) names.pop_back();
    }
    return names.empty();
}

Ref<Node> ButtonOrSelf(Node& node) {
    const Ref<Node> button = Pointers::ClickTargetOf(node);
    return button ? button : node;
}

/// A point of the box where a tap reaches the node, as near to the middle as can be.
std::optional<Vec2> Probe(const Node& node, const Box2& box) {
    // Tries the middle, then square rings around it, so a target that is partly covered can still
    // be tapped. Steps are a seventh of the box: with a width of 70 they are 10 apart and reach 30
    // to each side, which stays inside the edges at 35.
    for (int ring = 0; ring <= kProbeSteps; ++ring) {
        for (int x = -ring; x <= ring; ++x) {
            for (int y = -ring; y <= ring; ++y) {
                // Points inside the ring were tried in an earlier round.
                if (std::max(std::abs(x), std::abs(y)) < ring) continue;
                const Vec2 point = box.Center() + box.Size() * Vec2(x, y) / (2.0f * kProbeSteps + 1);
                // A hit on something below the node counts too, such as the label on a button.
                if (const Ref<Node> hit = TopHitAt(point).node; hit && hit->IsWithin(node)) return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

Target Target::Caption(std::string text) {
    Target target(std::move(text));
    // The constructor for strings makes a path, so the kind is set afterwards.
    target.m_kind = Kind::Caption;
    return target;
}

// Matches come in tree order, parents before their children, and callers that take the first one
// that serves depend on it. An empty node reference gives no match.
std::vector<Ref<Node>> Target::Matches() const {
    std::vector<Ref<Node>> matches;
    if (m_node) matches.push_back(m_node);
    if (m_kind == Kind::Node || m_kind == Kind::Point) return matches;

    const std::vector<std::string_view> names = Split(m_text, '/');
    for (const Ref<Node>& top : Scene::AllTopNodes()) {
        Walk(*top, [&](Node& node) {
            if (m_kind == Kind::Path && HasPath(node, names)) matches.emplace_back(node);
            if (m_kind == Kind::Caption && ShownText(node) == m_text) matches.push_back(ButtonOrSelf(node));
        });
    }
    return matches;
}

std::optional<Vec2> Target::PlainPoint() const {
    if (m_kind == Kind::Point) return m_point;
    // A caption in the immediate-mode GUI has no node, and it takes precedence over a text in the
    // scene.
    return m_kind == Kind::Caption ? FindGuiCaption(m_text) : std::nullopt;
}

bool Target::IsShown() const {
    if (const std::optional<Vec2> point = PlainPoint()) return IsOnScreen(*point);
    return std::ranges::any_of(Matches(), [](const Ref<Node>& node) { return VisibleBox(*node).has_value(); });
}

Ref<Node> Target::ShownNode() const {
    for (const Ref<Node>& node : Matches()) {
        if (VisibleBox(*node)) return node;
    }
    Fail();
}

Vec2 Target::ShownPoint() const {
    if (const std::optional<Vec2> point = PlainPoint()) return *point;
    return VisibleBox(*ShownNode()).value().Center();
}

std::optional<Vec2> Target::TryReach() const {
    // A caption found off screen does not end the search: a node with the same text may still be
    // reachable.
    if (const std::optional<Vec2> point = PlainPoint(); point && IsOnScreen(*point)) return point;
    for (const Ref<Node>& node : Matches()) {
        const std::optional<Box2> box = VisibleBox(*node);
        if (const auto point = box ? Probe(*node, *box) : std::nullopt) return point;
    }
    return std::nullopt;
}

Vec2 Target::ReachablePoint() const {
    if (const std::optional<Vec2> point = TryReach()) return *point;
    Fail();
}

std::string Target::Describe() const {
    switch (m_kind) {
        case Kind::Path: return fmt::format("\"{}\"", m_text);
        case Kind::Caption: return fmt::format("the caption \"{}\"", m_text);
        case Kind::Node: return m_node ? fmt::format("\"{}\"", m_node->Path()) : "a node";
        case Kind::Point: break;
    }
    return fmt::format("the point ({}, {})", m_point.x, m_point.y);
}

// Goes from the broad reasons to the narrow ones. Points come first because they have no matches
// and would otherwise be said not to exist. `ShownPoint` may be asked only after `IsShown` has
// said yes: with nothing shown it would come back here through `ShownNode`, without end.
void Target::Fail() const {
    const std::vector<Ref<Node>> matches = Matches();
    std::string reason = "is off screen, scrolled away or faded out";
    if (m_kind == Kind::Point) {
        reason = IsOnScreen(m_point) ? "is no element" : "is off screen";
    } else if (matches.empty()) {
        reason = "does not exist";
    } else if (std::ranges::none_of(matches, [](const Ref<Node>& node) { return node->IsActiveInTree(); })) {
        reason = "is hidden";
    } else if (IsShown() && GuiCovers(ShownPoint())) {
        reason = "is covered by the developer tools";
    } else if (IsShown()) {
        const Ref<Node> cover = TopHitAt(ShownPoint()).node;
        reason = cover ? fmt::format("is covered: a tap there reaches \"{}\"", cover->Path()) : "takes no taps";
    }
    throw std::runtime_error(fmt::format("{} {}", Describe(), reason));
}

}  // namespace tide

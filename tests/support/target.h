#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/node.h"

namespace tide {

/// Something on the screen that the test player means: a point, a node, a caption, or an element by name. In
/// "UIHome/Coins/Add" each name may lie at any depth below the one before. Names are looked up at every use; of several
/// matches the first that serves is taken.
class Target {
public:
    Target(const char* path) : Target(std::string(path)) {}
    Target(std::string path) : m_kind(Kind::Path), m_text(std::move(path)) {}
    Target(Ref<Node> node) : m_kind(Kind::Node), m_node(node) {}
    /// In screen pixels from the bottom left corner.
    Target(Vec2 point) : m_kind(Kind::Point), m_point(point) {}
    /// Whatever shows exactly this text: the button, if the text is on one. In the immediate-mode GUI, a part of a
    /// caption is enough.
    static Target Caption(std::string text);

    /// Active, not faded out and on the screen, though perhaps behind something.
    bool IsShown() const;
    /// Throws when nothing is shown.
    Ref<Node> ShownNode() const;
    Vec2 ShownPoint() const;

    /// Whether a tap on some part of it would reach it.
    bool IsReachable() const { return TryReach().has_value(); }
    /// Where that is; throws, with the reason, when there is no such place.
    Vec2 ReachablePoint() const;

    std::string Describe() const;

private:
    enum class Kind { Path, Caption, Node, Point };

    std::vector<Ref<Node>> Matches() const;
    /// The place of a target that has no node.
    std::optional<Vec2> PlainPoint() const;
    std::optional<Vec2> TryReach() const;
    [[noreturn]] void Fail() const;

    Kind m_kind;
    std::string m_text;
    Ref<Node> m_node;
    Vec2 m_point{};
};

}  // namespace tide

/*
 * Builds a tree of nodes from XML and hands out copies of it. `TemplateReader` works in three
 * passes: it makes the nodes and components and sets their names, layers and placements, then
 * reads the component fields, then lets each component check itself. The list of pending
 * components that the first pass fills drives the other two. On an element that stands for a node,
 * the node and rect properties go to the node and the other attributes to its component.
 * `Instantiate` clones the finished tree.
 */
#include "engine/scene/template.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/xml.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "platform/parse.h"

namespace tide {
namespace {

constexpr std::string_view kWithPrefix = "With.";
constexpr std::array<std::string_view, 4> kRectProperties = {"anchor", "pivot", "size", "margin"};
constexpr std::array<std::string_view, 7> kNodeProperties = {"name", "active", "layer", "tag", "pos", "rot", "scale"};

bool IsProperty(std::string_view name) {
    return std::ranges::count(kNodeProperties, name) || std::ranges::count(kRectProperties, name);
}

// The case of the first letter tells the children of an element apart: `speed` would be a field,
// `Lamp` a node with that component.
bool IsField(const XmlElement& element) {
    return std::islower(static_cast<unsigned char>(element.tag[0]));
}

/// Calls `apply` with the attribute's text, if the element has it, and says where a mistake is.
template <class Apply>
void WithAttribute(const XmlElement& element, std::string_view name, Apply apply) {
    const std::string* text = element.Find(name);
    if (!text) return;
    try {
        apply(*text);
    } catch (const std::exception& error) {
        element.Fail(fmt::format("{}=\"{}\": {}", name, *text, error.what()));
    }
}

template <class T>
T ValueOf(std::string_view text) {
    T value{};
    ReadField(text, value, {});
    return value;
}

/// Three numbers, or x and y with the given z.
Vec3 ReadPlanar(std::string_view text, float z) {
    return SplitWords(text).size() == 2 ? Vec3(ValueOf<Vec2>(text), z) : ValueOf<Vec3>(text);
}

/// Fractions of a rectangle: "x y", "minX minY maxX maxY", or words such as "top", "bottom-left", "fill" and
/// "top-fill", where "fill" stretches along every axis that no other word has fixed.
Box2 ReadFractions(std::string_view text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) {
        // Two numbers give both corners the same point, so the rect does not stretch: "0.5 1"
        // hangs it from the middle of the top edge.
        if (SplitWords(text).size() != 4) return {ValueOf<Vec2>(text), ValueOf<Vec2>(text)};
        const Vec4 corners = ValueOf<Vec4>(text);
        return {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    struct Side {
        std::string_view word;
        int axis;
        float at;
    };
    static constexpr Side kSides[] = {{"left", 0, 0},   {"center", 0, 0.5f}, {"right", 0, 1},
                                      {"bottom", 1, 0}, {"middle", 1, 0.5f}, {"top", 1, 1}};
    std::vector<std::string_view> words = Split(text, '-');
    // `erase` returns how many words it took out, so "fill" starts from the whole rectangle and
    // leaves the other words to narrow it. "top-fill" starts as (0, 0) to (1, 1), and "top" then
    // makes it (0, 1) to (1, 1), stretched along x alone; plain "top" gives (0.5, 1) for both
    // corners.
    Box2 box = std::erase(words, "fill") ? Box2{Vec2(0), Vec2(1)} : Box2{Vec2(0.5f), Vec2(0.5f)};
    for (const std::string_view word : words) {
        const Side* side = std::ranges::find(kSides, word, &Side::word);
        if (side == std::end(kSides)) throw std::runtime_error("expected left center right bottom middle top or fill");
        box.min[side->axis] = box.max[side->axis] = side->at;
    }
    return box;
}

/// "all", "horizontal vertical" or "left top right bottom"; it moves the edges of the axes that stretch.
void ApplyMargin(Rect& rect, std::string_view text) {
    if (!rect.IsStretched()) throw std::runtime_error("a margin needs an anchor that fills");
    const bool isPair = SplitWords(text).size() == 2;
    const Vec4 margin = isPair ? Vec4(ValueOf<Vec2>(text), ValueOf<Vec2>(text)) : ValueOf<Vec4>(text);
    const glm::bvec2 stretched = glm::notEqual(rect.AnchorMin(), rect.AnchorMax());
    // The margin holds left, top, right and bottom in x, y, z and w, while the offsets belong to
    // the bottom-left and top-right corners, and inwards is negative at the latter. "10 20" gives
    // (10, 20) and (-10, -20). An axis that does not stretch keeps its present offsets.
    rect.SetOffsets(glm::mix(rect.OffsetMin(), Vec2(margin.x, margin.w), stretched),
                    glm::mix(rect.OffsetMax(), -Vec2(margin.z, margin.y), stretched));
}

void ReadRect(const XmlElement& element, Rect& rect) {
    WithAttribute(element, "anchor", [&](std::string_view text) {
        const Box2 anchors = ReadFractions(text);
        rect.SetAnchors(anchors.min, anchors.max);
        // Hung by a named corner or edge, a rect is also measured from that corner or edge.
        if (std::isalpha(static_cast<unsigned char>(text[0]))) rect.SetPivot(anchors.Center());
    });
    // Read after the anchor, so that a pivot written out wins over the one a named anchor has set.
    WithAttribute(element, "pivot", [&](std::string_view text) { rect.SetPivot(ReadFractions(text).Center()); });
    // On a stretched axis this is put back to zero below: with the anchor "top-fill", "200 50"
    // ends as (0, 50).
    WithAttribute(element, "size", [&](std::string_view text) { rect.SetSizeDelta(ValueOf<Vec2>(text)); });
    // A stretched axis takes its extent from the anchors and the margin alone.
    rect.SetSizeDelta(glm::mix(rect.SizeDelta(), Vec2(0), glm::notEqual(rect.AnchorMin(), rect.AnchorMax())));
}

void ReadPlacement(const XmlElement& element, Node& node) {
    Rect* rect = node.RectOrNull();
    if (rect) ReadRect(element, *rect);
    WithAttribute(element, "pos", [&](std::string_view text) {
        const Vec3 position = ReadPlanar(text, 0);
        node.SetLocalPosition(position);
        // `SetLocalPosition` has taken the anchor point off x and y; here they are set again as
        // the distance from the anchors, and only z stays from that call.
        if (rect) rect->SetAnchoredPosition(Vec2(position));
    });
    // There is a rect here, as `ReadNode` attaches one to any node whose element has a margin.
    // Coming after `pos`, the margin decides the position along a stretched axis.
    WithAttribute(element, "margin", [&](std::string_view text) { ApplyMargin(*rect, text); });
    WithAttribute(element, "rot", [&](std::string_view text) {
        node.SetLocalEuler(SplitWords(text).size() == 1 ? Vec3(0, 0, ValueOf<float>(text)) : ValueOf<Vec3>(text));
    });
    WithAttribute(element, "scale", [&](std::string_view text) { node.SetLocalScale(ReadPlanar(text, 1)); });
}

}  // namespace

/// Builds every node and component first and reads the fields afterwards, so a field may name any node of the tree.
class TemplateReader {
public:
    std::unique_ptr<Node> Read(const XmlElement& root) {
        std::unique_ptr<Node> holder(new Node(""));
        ReadNode(root, *holder);
        for (const Pending& pending : m_pending) ReadFields(pending);
        // Last of all, so that a component can look at the fields of any other when it checks its
        // own.
        for (const Pending& pending : m_pending) Check(pending);
        return holder;
    }

private:
    // Both references must hold until `Read` is done: the caller keeps the elements, and the nodes
    // own the components, which stay where they are as the list grows.
    struct Pending {
        const XmlElement& element;
        Component& component;
        /// Whether the element stands for the node too, and so carries its properties and children.
        bool isNode;
    };

    void ReadNode(const XmlElement& element, Node& parent) {
        Node& node = parent.Adopt(std::unique_ptr<Node>(new Node("")));
        // Inherited unless the element has its own `layer`, read below; the children are read
        // later and so take over the final value.
        node.m_layer = parent.m_layer;
        WithAttribute(element, "name", [&](const std::string& text) { node.m_name = text; });
        WithAttribute(element, "tag", [&](const std::string& text) { node.m_tag = text; });
        WithAttribute(element, "layer", [&](std::string_view text) { node.SetLayer(ValueOf<int>(text)); });
        WithAttribute(element, "active", [&](std::string_view text) { node.m_active = ValueOf<bool>(text); });
        // Below a rect every node gets one too; elsewhere a single rect property is enough. It
        // must be attached before `ReadPlacement`, which asks for it.
        if (parent.m_rect || std::ranges::any_of(kRectProperties, [&](auto name) { return element.Find(name); })) {
            node.Attach(std::make_unique<Rect>());
        }
        AddComponents(element, node);
        ReadPlacement(element, node);
        for (const XmlElement& child : element.children) {
            if (!IsField(child) && !child.tag.starts_with(kWithPrefix)) ReadNode(child, node);
        }
    }

    void AddComponents(const XmlElement& element, Node& node) {
        if (element.tag == "Node" || element.tag == "Scene") {
            RefuseFields(element);
        } else {
            AddComponent(element, element.tag, node, true);
        }
        for (const XmlElement& child : element.children) {
            if (child.tag.starts_with(kWithPrefix))
                AddComponent(child, child.tag.substr(kWithPrefix.size()), node, false);
        }
    }

    void AddComponent(const XmlElement& element, const std::string& className, Node& node, bool isNode) {
        // A rect comes only from `ReadNode`, so its name is refused here like an unknown one.
        std::unique_ptr<Component> component = className == "Rect" ? nullptr : MakeComponent(className);
        if (!component) element.Fail(fmt::format("unknown component \"{}\"", className));
        m_pending.push_back({element, *component, isNode});
        node.Attach(std::move(component));
    }

    // A plain node has no component to read them, so a misspelt property such as `pso` would
    // otherwise pass unnoticed.
    static void RefuseFields(const XmlElement& element) {
        for (const XmlElement::Attribute& attribute : element.attributes) {
            if (!IsProperty(attribute.name)) element.Fail(fmt::format("a plain node has no \"{}\"", attribute.name));
        }
        for (const XmlElement& child : element.children) {
            if (IsField(child)) child.Fail(fmt::format("a plain node has no \"{}\"", child.tag));
        }
    }

    static void ReadFields(const Pending& pending) {
        const auto& [element, component, isNode] = pending;
        const Fields fields(component);
        const FieldContext context{&component.GetNode()};
        for (const auto& [name, text] : element.attributes) {
            // On a `With.` element `name` or `size` is a field of the component, as the properties
            // belong to the node's own element.
            if (name != "enabled" && !(isNode && IsProperty(name))) fields.ReadAttribute(element, name, text, context);
        }
        WithAttribute(element, "enabled",
                      [&](std::string_view text) { pending.component.SetEnabled(ValueOf<bool>(text)); });
        for (const XmlElement& child : element.children) {
            // Capitalised children of a node's element have become nodes or further components; in
            // a `With.` element every child is a field.
            if (!isNode || IsField(child)) fields.ReadChild(child, context);
        }
    }

    static void Check(const Pending& pending) {
        try {
            pending.component.OnRead();
        } catch (const std::exception& error) {
            pending.element.Fail(error.what());
        }
    }

    std::vector<Pending> m_pending;
};

TIDE_XML_ASSET(Template);

Asset<Template> Template::Read(const XmlElement& root) {
    auto result = std::make_shared<Template>();
    result->m_holder = TemplateReader().Read(root);
    return result;
}

Asset<Template> Template::Parse(std::string_view xml) {
    return Read(ParseXml(xml, "inline"));
}

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
    // `Read` puts just one node under the holder. A name given below is written to the shared
    // original, so later copies find it there.
    Node& root = *m_holder->ChildNodes().front();
    // The asset learns its name only after it has been read.
    if (root.Name().empty()) root.SetName(std::string(Name()));
    return root.Clone(parent);
}

}  // namespace tide

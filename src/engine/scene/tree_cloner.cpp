/*
 * Clones a node with what lies below it and plants the copy. `CopyShape` makes the nodes and
 * components and notes which copy belongs to which original; `Clone` then copies the fields with
 * that map at hand. A cloner keeps what it has gathered, so each call of `Node::Clone` uses a new
 * one.
 */
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace tide {

/// Copies a tree in two passes: the shape first, so that the fields can then refer to any part of the copy.
class TreeCloner {
public:
    std::unique_ptr<Node> Clone(const Node& source) {
        std::unique_ptr<Node> copy = CopyShape(source);
        for (const auto& [original, clone] : m_components) Fields(*clone).CopyFrom(Fields(*original), m_clones);
        return copy;
    }

private:
    std::unique_ptr<Node> CopyShape(const Node& source) {
        std::unique_ptr<Node> copy(new Node(source.m_name));
        m_clones.emplace(&source, copy.get());
        copy->m_tag = source.m_tag;
        copy->m_layer = source.m_layer;
        copy->m_active = source.m_active;
        copy->m_position = source.m_position;
        copy->m_rotation = source.m_rotation;
        copy->m_scale = source.m_scale;
        for (const auto& component : source.m_components) {
            std::unique_ptr<Component> clone = MakeComponentLike(*component);
            clone->SetEnabled(component->IsEnabled());
            m_clones.emplace(component.get(), clone.get());
            m_components.emplace_back(component.get(), clone.get());
            copy->Attach(std::move(clone));
        }
        for (const auto& child : source.m_children) {
            // A doomed child is left out with its whole branch and gets no entry in the map.
            if (!child->m_doomed) copy->Adopt(CopyShape(*child));
        }
        return copy;
    }

    CloneMap m_clones;
    // Kept beside the map because it holds the components alone, in the order they were made.
    std::vector<std::pair<Component*, Component*>> m_components;
};

Ref<Node> Node::Clone(Ref<Node> parent) const {
    return Plant(TreeCloner().Clone(*this), parent);
}

}  // namespace tide

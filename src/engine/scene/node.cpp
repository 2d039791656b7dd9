/*
 * Keeps the scene tree consistent while nodes and components are added, moved, switched and
 * destroyed. Adopt, Detach and Attach change the links and count the change; Plant and MoveUnder
 * then refresh activity before they send notices. Hooks may change the tree again, so Notify and
 * FinishTree go by index, and SyncAll and Broadcast by lists of Ref. Destroy only marks a node and
 * tells the scene, while DestroyNow takes the tree apart.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/scene/rect.h"
#include "engine/scene/scene.h"

namespace tide {
namespace {

constexpr int kLayerCount = 32;

// Not a slot: it only ever counts up, so that no count kept beside a pointer is mistaken for a later one after a
// restart.
std::uint64_t g_destructions = 0;
/// Not a slot either: a value kept beside a cached walk must never match again after a restart.
std::uint64_t g_shapeChanges = 1;

Routine DestroyLater(Ref<Node> node, float seconds) {
    co_await Seconds(seconds);
    // The node may be destroyed by other means during the wait; the coroutine holds a Ref, which
    // is then null.
    if (node) node->Destroy();
}

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    std::unique_ptr<Node> node(new Node(std::move(name)));
    if (parent) node->m_layer = parent->m_layer;
    return Plant(std::move(node), parent);
}

Node::~Node() {
    ++g_destructions;
    ++g_shapeChanges;
    // One at a time and children first, so a destructor that looks at the tree finds only whole objects.
    m_activeInTree = false;
    while (!m_children.empty()) {
        const std::unique_ptr<Node> last = std::move(m_children.back());
        m_children.pop_back();
    }
    while (!m_components.empty()) {
        const std::unique_ptr<Component> last = std::move(m_components.back());
        m_components.pop_back();
    }
}

std::uint64_t Node::Destructions() {
    return g_destructions;
}

std::uint64_t Node::ShapeChanges() {
    return g_shapeChanges;
}

void Node::Destroy() {
    // A repeated call stops here, so the scene hears of the node once and the parent gets one
    // notice.
    if (std::exchange(m_doomed, true)) return;
    Scene::Doom(*this);
    // Now, so that a layout closes the gap before this frame is drawn.
    if (m_parent) m_parent->NotifyChildrenChanged();
}

void Node::DestroyAfter(float seconds) {
    // Owned by the scene, because the wait must go on while the node is inactive.
    StartRoutine(Scene::Kept(), DestroyLater(this, seconds));
}

void Node::DestroyChildren() {
    for (const auto& child : m_children) child->Destroy();
}

bool Node::IsDoomed() const {
    return m_doomed || (m_parent && m_parent->IsDoomed());
}

void Node::KeepAcrossLoads() {
    MoveUnder(Scene::Kept().Root(), Keep::World);
}

std::string Node::Path() const {
    return ParentNode() ? m_parent->Path() + "/" + m_name : m_name;
}

void Node::SetLayer(int layer) {
    // IsInLayers shifts a 32-bit mask by this number, and a shift outside 0 to 31 would be
    // undefined.
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(fmt::format("there is no layer {}", layer));
    m_layer = layer;
}

void Node::SetLayerOfTree(int layer) {
    SetLayer(layer);
    for (const auto& child : m_children) child->SetLayerOfTree(layer);
}

void Node::SetActive(bool active) {
    // A finished node ignores the switch, so a hook cannot turn it back on while it is being torn
    // down.
    if (m_finished || std::exchange(m_active, active) == active) return;
    RefreshActive();
    if (m_parent) m_parent->NotifyChildrenChanged();
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    // IsWithin counts the node itself, so a node is refused both as its own parent and as a child
    // of its own descendant; either would cut the branch off from the scene in a loop.
    if (parent && parent->IsWithin(*this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot become a child of \"{}\"", Path(), parent->Path()));
    }
    // Leaving a parent means the main scene, but a node already at the top stays in the scene it is in.
    if (parent || ParentNode()) MoveUnder(parent ? *parent : Scene::Main().Root(), keep);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Ref<Node> Node::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("\"{}\" has no child {}", Path(), index));
    return m_children[index].get();
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.emplace_back(*child);
    return children;
}

int Node::SiblingIndex() const {
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = m_parent->m_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, m_parent->ChildCount() - 1);
    if (from == to) return;
    // With A B C D, moving A to 2 rotates the first three into B C A D; moving D to 1 rotates the
    // last three into A D B C. The others keep their order.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    m_parent->NotifyChildrenChanged();
}

void Node::MoveToFront() {
    SetSiblingIndex(m_parent->ChildCount());
}

Ref<Node> Node::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        // The first child with the name decides: for "Bar/Fill" a second Bar is not tried when the
        // first has no Fill.
        return slash == path.npos ? Ref<Node>(*child) : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
    // Breadth first, so a match among the grandchildren wins over a deeper one in an earlier
    // branch. Only children are compared, so the starting node never matches its own name.
    for (std::deque<const Node*> queue{this}; !queue.empty(); queue.pop_front()) {
        for (const auto& child : queue.front()->m_children) {
            if (child->m_name == name) return *child;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Component& Node::Add(std::unique_ptr<Component> component) {
    Component& added = *component;
    Attach(std::move(component));
    if (m_rect) m_rect->Sync();
    added.Sync();
    return added;
}

void Node::Remove(Component& component) {
    if (&component == m_rect) throw std::logic_error(fmt::format("\"{}\" cannot lose its rect", Path()));
    component.Finish();
    ++g_shapeChanges;
    // Looked up only after Finish, whose hooks may have changed the list or already removed this
    // component.
    const auto found = std::ranges::find(m_components, &component, &std::unique_ptr<Component>::get);
    if (found == m_components.end()) return;
    Retire(std::move(*found));
    m_components.erase(found);
}

Rect& Node::GetRect() const {
    if (!m_rect) throw std::logic_error(fmt::format("\"{}\" has no rect", Path()));
    return *m_rect;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->m_parent = this;
    child->MarkMoved();
    ++g_shapeChanges;
    return *m_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    // SiblingIndex reads m_parent, so the link is cleared only after the slot is gone. The active
    // flag is left as it was, for RefreshActive to compare with.
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    m_parent->m_children.erase(place);
    m_parent = nullptr;
    ++g_shapeChanges;
    return self;
}

void Node::MoveUnder(Node& parent, Keep keep) {
    Node& oldParent = *m_parent;
    if (m_finished || &parent == &oldParent) return;
    // Read while the old ancestors still apply; after Detach these calls could give other values.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    parent.Adopt(Detach());
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 6 under a parent of scale 2 gives a local 3. Where the parent's scale is
            // 0 no local value could restore it, so the old one stays.
            if (parentScale[axis] != 0) m_scale[axis] = scale[axis] / parentScale[axis];
        }
    }
    RefreshActive();
    NotifyParentChanged();
    if (m_rect && m_rect->IsStretched()) NotifyResized();
    oldParent.NotifyChildrenChanged();
    parent.NotifyChildrenChanged();
}

Ref<Node> Node::Plant(std::unique_ptr<Node> tree, Ref<Node> parent) {
    Node& holder = parent.IsSet() ? *parent : Scene::Main().Root();
    Node& node = holder.Adopt(std::move(tree));
    node.RefreshActive();
    holder.NotifyChildrenChanged();
    return node;
}

void Node::Attach(std::unique_ptr<Component> component) {
    if (auto* rect = dynamic_cast<Rect*>(component.get())) {
        if (m_rect) throw std::logic_error(fmt::format("\"{}\" has a rect already", Path()));
        m_rect = rect;
        MarkMoved();
    } else if (!m_rect && component->NeedsRect()) {
        // The recursion ends at once because a Rect takes the branch above. It puts the rect ahead
        // of the component in the list, so walks in order reach it first.
        Attach(std::make_unique<Rect>());
    }
    component->m_node = this;
    m_components.push_back(std::move(component));
    ++g_shapeChanges;
}

void Node::RefreshActive() {
    // The whole tree changes state before any hook runs, so a waking component finds its children active.
    std::vector<Ref<Component>> affected;
    CollectActiveChanges(affected);
    SyncAll(affected);
}

void Node::SyncAll(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        if (component) component->Sync();
    }
}

void Node::CollectActiveChanges(std::vector<Ref<Component>>& affected) {
    const bool active = m_active && m_parent && m_parent->m_activeInTree;
    // If this node's state in the tree stays the same, so does that of everything below, and the
    // branch is skipped. Switching a node under an inactive parent ends here.
    if (std::exchange(m_activeInTree, active) == active) return;
    if (!active) StopRoutines();
    for (const auto& component : m_components) {
        if (!active) component->StopRoutines();
        affected.emplace_back(*component);
    }
    for (const auto& child : m_children) child->CollectActiveChanges(affected);
}

void Node::Notify(void (Component::*hook)(), std::string_view hookName) {
    // The size is read anew on each pass, since a hook may add components and move the vector's
    // storage.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        if (m_components[i]->m_running) m_components[i]->Call(hook, hookName);
    }
}

void Node::NotifyResized() {
    if (!m_activeInTree) return;
    Notify(&Component::OnResized, "OnResized");
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        Node& child = *m_children[i];
        // The notice goes down only through stretched rects; a child without one ends it for its
        // whole branch.
        if (child.m_rect && child.m_rect->IsStretched()) child.NotifyResized();
    }
}

void Node::NotifyParentChanged() {
    if (!m_activeInTree) return;
    Notify(&Component::OnParentChanged, "OnParentChanged");
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->NotifyParentChanged();
}

void Node::Broadcast(const Callback<Component&>& call) {
    // The list is fixed before the first call, and a component that an earlier call destroyed is
    // skipped by the null check.
    for (const Ref<Component>& component : GetAllInTree<Component>()) {
        if (component && component->m_awake) Guarded(component->m_node->m_name, [&] { call(*component); });
    }
}

void Node::Pause(Component& component, bool paused) {
    component.OnPause(paused);
}

void Node::Quit(Component& component) {
    component.OnQuit();
}

void Node::DestroyNow() {
    ++g_shapeChanges;
    m_doomed = true;
    m_active = false;
    // Set before RefreshActive can run a hook, so that SetActive and MoveUnder refuse this node
    // from here on.
    m_finished = true;
    RefreshActive();
    // A hook may add to the dying tree, or rescue a part of it that has not had its turn.
    while (FinishTree()) continue;

    // Every reference into the tree ends before its first destructor runs, so nothing that a destructor sets off can
    // call into a half-freed object. The parts are then freed in the order of `~Node`.
    const auto retireTree = [](const auto& self, std::unique_ptr<Node> node) -> void {
        for (; !node->m_children.empty(); node->m_children.pop_back()) self(self, std::move(node->m_children.back()));
        for (; !node->m_components.empty(); node->m_components.pop_back()) Retire(std::move(node->m_components.back()));
        Retire(std::move(node));
    };
    Node& parent = *m_parent;
    retireTree(retireTree, Detach());
    parent.NotifyChildrenChanged();
}

bool Node::FinishTree() {
    m_finished = true;
    bool calledHooks = false;
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        // Read before Finish, which changes the answer. A pass that finishes an awake component
        // returns true and asks for another, because its hooks may have added parts; a pass that
        // finds none awake and unfinished ends the loop in DestroyNow.
        calledHooks |= m_components[i]->m_awake && !m_components[i]->m_finished;
        m_components[i]->Finish();
    }
    for (const Ref<Node>& child : Children()) {
        // A hook may have moved the child elsewhere since the list was copied, and then it is no
        // longer part of this destruction.
        if (child->m_parent == this) calledHooks |= child->FinishTree();
    }
    return calledHooks;
}

std::vector<Component*> Node::ComponentsInTree(Search search) const {
    std::vector<Component*> found;
    const auto collect = [&](const auto& self, const Node& node) -> void {
        for (const auto& component : node.m_components) found.push_back(component.get());
        for (const auto& child : node.m_children) {
            // Tests each child's own switch but not the starting node's, so a search begun on an
            // inactive node still returns its components.
            if (search == Search::All || child->m_active) self(self, *child);
        }
    };
    collect(collect, *this);
    return found;
}

}  // namespace tide

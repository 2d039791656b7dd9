#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace tide {

class Rect;
class Scene;

/// Which placement a node keeps when it gets a new parent.
enum class Keep { World, Local };

/// Whether a search looks at inactive nodes too.
enum class Search { ActiveOnly, All };

/// A named place in the scene tree, with a position, children and components. The scene owns every node; all others
/// hold a `Ref<Node>`. A lookup that finds nothing gives a null `Ref`, which throws when it is used.
class Node final : public Object {
public:
    /// A new active node, on its parent's layer; without a parent, at the top of the main scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);
    ~Node() override;

    /// A deep copy under `parent` (or at the top of the main scene) with the same name and local placement. Fields
    /// that refer into the copied tree refer into the copy.
    Ref<Node> Clone(Ref<Node> parent = nullptr) const;

    /// Destroys the node and all below it at the end of the frame.
    void Destroy();
    /// The same after so many seconds of game time.
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// Whether it, or an ancestor, will be destroyed at the end of this frame.
    bool IsDoomed() const;
    /// Counts the nodes destroyed so far. While it stays the same, a pointer to a node that lived when it was read
    /// still points to that node.
    static std::uint64_t Destructions();
    /// Counts the changes to the shape of any tree: a node taken from its parent or given one, a component added or
    /// removed, a node destroyed. While it stays the same, a walk up from a node meets the same nodes and components.
    static std::uint64_t ShapeChanges();
    /// Moves it to the top of the one scene that no load replaces.
    void KeepAcrossLoads();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// "Top/Middle/Name", for messages.
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    /// From 0 to 31; cameras and ray casts choose layers by a mask.
    int Layer() const { return m_layer; }
    bool IsInLayers(std::uint32_t mask) const { return (mask >> m_layer & 1) != 0; }
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);

    /// Its own switch, whatever its ancestors'.
    bool IsActive() const { return m_active; }
    bool IsActiveInTree() const { return m_activeInTree; }
    void SetActive(bool active);
    bool CanRunRoutines() const override { return m_activeInTree; }

    // The tree.

    Ref<Node> Parent() const { return ParentNode(); }
    /// Takes effect at once and makes it the last child. Null means the top of the main scene.
    void SetParent(Ref<Node> parent, Keep keep = Keep::World);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Throws when there is no such child.
    Ref<Node> Child(int index) const;
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<Ref<Node>> Children() const;
    int SiblingIndex() const;
    /// The index is clamped. Later siblings draw in front.
    void SetSiblingIndex(int index);
    void MoveToFront();

    /// The child at a path of names, "Bar/Fill".
    Ref<Node> FindChild(std::string_view path) const;
    /// The nearest descendant of that name, active or not.
    Ref<Node> FindDescendant(std::string_view name) const;

    /// For the engine's own walks, which call no game code and so see no change.
    std::span<const std::unique_ptr<Node>> ChildNodes() const { return m_children; }
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }
    Node* ParentNode() const { return m_parent && m_parent->m_parent ? m_parent : nullptr; }
    Rect* RectOrNull() const { return m_rect; }
    /// Starts bringing its placement and its switch into the cache, for a walk that will soon set them.
    void PrefetchPlacement() const {
        __builtin_prefetch(&m_parent, 1);
        __builtin_prefetch(&m_scale, 1);
    }
    /// Starts bringing its switch and its lists of children and components into the cache, for a walk of the tree.
    void PrefetchBranch() const {
        __builtin_prefetch(&m_active);
        __builtin_prefetch(&m_components);
    }
    /// Once the branch has come, the same for its components.
    void PrefetchComponents() const {
        for (const auto& component : m_components) __builtin_prefetch(component.get());
    }
    /// Once the placement has come, the same for its rect.
    void PrefetchRect() const {
        if (m_rect) __builtin_prefetch(m_rect);
    }

    // Components. `T` may be any base class.

    /// On an active node the component wakes inside this call.
    template <class T>
    Ref<T> Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    /// Stops the component at once and frees it at the end of the frame.
    void Remove(Component& component);

    template <class T>
    Ref<T> Get() const {
        return GetOrNull<T>();
    }
    template <class T>
    Ref<T> GetOrAdd() {
        T* found = GetOrNull<T>();
        return found ? Ref<T>(found) : Add<T>();
    }
    /// As `Get`, also for an interface that is no `Object`. For use on the spot.
    template <class T>
    T* GetOrNull() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// On this node or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Node* node = this; node; node = node->ParentNode()) {
            if (T* match = node->GetOrNull<T>()) return match;
        }
        return nullptr;
    }
    /// On this node and below it, parents before their children.
    template <class T>
    std::vector<Ref<T>> GetAllInTree(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> matches;
        for (Component* component : ComponentsInTree(search)) {
            if (T* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
        }
        return matches;
    }
    template <class T>
    Ref<T> GetInTree(Search search = Search::ActiveOnly) const {
        const std::vector<Ref<T>> matches = GetAllInTree<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }
    /// Throws when the node has none.
    Rect& GetRect() const;

    // Placement. "Local" is relative to the parent (for a rect, to its pivot); the rest is in the world.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return m_rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(m_rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    /// For a node with a rect, the same as its rect's: the pivot's distance from the anchors.
    Vec2 AnchoredPosition() const { return Vec2(m_position); }
    void SetAnchoredPosition(Vec2 position);
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the scales down to it; exact unless an unevenly scaled ancestor has a turned child.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }

    const Mat4& WorldMatrix() const;
    /// Names the present value of `WorldMatrix`: it changes whenever that is worked out anew, which any change to the
    /// placement or rect of the node or of one above it brings about; no two nodes ever have the same.
    std::uint64_t WorldVersion() const {
        WorldMatrix();
        return m_worldVersion;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    /// An axis scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class LocalSpace;
    friend class Rect;
    friend class Scene;
    friend class TemplateReader;
    friend class TreeCloner;

    explicit Node(std::string name) : m_name(std::move(name)) {}

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void MoveUnder(Node& parent, Keep keep);
    /// Attaches a finished tree and wakes it.
    static Ref<Node> Plant(std::unique_ptr<Node> tree, Ref<Node> parent);
    void Attach(std::unique_ptr<Component> component);

    void RefreshActive();
    void CollectActiveChanges(std::vector<Ref<Component>>& affected);
    static void SyncAll(const std::vector<Ref<Component>>& components);
    void Notify(void (Component::*hook)(), std::string_view hookName);
    void NotifyChildrenChanged() { Notify(&Component::OnChildrenChanged, "OnChildrenChanged"); }
    void NotifyResized();
    void NotifyParentChanged();
    void Broadcast(const Callback<Component&>& call);
    static void Pause(Component& component, bool paused);
    static void Quit(Component& component);
    void DestroyNow();
    bool FinishTree();

    std::vector<Component*> ComponentsInTree(Search search) const;
    /// Its own placement changed: its world matrix, and those below it, are worked out again when next asked for.
    void MarkMoved();

    std::string m_name;
    std::string m_tag;
    // The placement and the switches first and together, since a walk that poses or draws many nodes reads little else
    // of each.
    /// For a node at the top, the hidden root of its scene or template, which is the only kind without a parent.
    Node* m_parent = nullptr;
    Rect* m_rect = nullptr;
    /// Its own placement changed since its world matrix was last worked out.
    mutable bool m_moved = true;
    bool m_active = true;
    bool m_activeInTree = false;
    bool m_doomed = false;
    bool m_finished = false;
    int m_layer = 0;
    /// With a rect, x and y count from its anchors.
    Vec3 m_position{0};
    Quat m_rotation{1, 0, 0, 0};
    Vec3 m_scale{1};
    /// The count of moves anywhere when `m_world` was last found to be up to date: while no node has moved since, it
    /// still is, and nothing needs to be asked.
    mutable std::uint64_t m_checkedAt = 0;
    /// Names this value of `m_world`, and the value of the parent's that it was worked out from.
    mutable std::uint64_t m_worldVersion = 0;
    mutable std::uint64_t m_parentVersion = 0;
    mutable Mat4 m_world{1};

    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace tide

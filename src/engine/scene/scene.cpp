/*
 * Holds the scenes that are open, searches them for nodes, and opens and takes them down. One
 * `World` in a slot keeps the kept scene apart from the list of the others, whose first entry is
 * the main scene. `SceneLoad` objects wait in a list of their own until `AdvanceAll` passes them
 * to `Open`, which copies a template asleep and then wakes it as a whole. `Doom` and `Unload` only
 * make a note, on which `DestroyDoomed` acts.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/scene/template.h"
#include "platform/slot.h"

namespace tide {
namespace {

struct World {
    // A nameless scene is there from the start, as `Main` takes the front of the list without a
    // check.
    World() { open.push_back(std::make_unique<Scene>("")); }

    Scene kept{"Kept"};
    /// The main scene first.
    std::vector<std::unique_ptr<Scene>> open;
    std::vector<Ref<Node>> doomed;
};

Slot<World> g_world;
Slot<Signal<>> g_stopping;
Slot<std::vector<std::shared_ptr<SceneLoad>>> g_loads;

template <class Match>
void CollectActive(Node& node, const Match& match, std::vector<Ref<Node>>& found) {
    // Ends the whole branch, as nothing below an inactive node is active in the tree.
    if (!node.IsActiveInTree()) return;
    if (match(node)) found.emplace_back(node);
    for (const auto& child : node.ChildNodes()) CollectActive(*child, match, found);
}

// The kept scene comes first, then the main one, then the additive ones in the order they were
// opened; within a tree a parent comes before its children.
template <class Match>
std::vector<Ref<Node>> FindActive(const Match& match) {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& top : Scene::AllTopNodes()) CollectActive(*top, match, found);
    return found;
}

Ref<Node> FirstOf(const std::vector<Ref<Node>>& nodes) {
    return nodes.empty() ? nullptr : nodes.front();
}

}  // namespace

Scene::Scene(std::string name) : m_name(std::move(name)), m_root(new Node("")) {
    m_root->m_activeInTree = true;
}

Scene& Scene::Main() {
    return *g_world->open.front();
}

Scene& Scene::Kept() {
    return g_world->kept;
}

Ref<Scene> Scene::Open(const Template& content, SceneMode mode) {
    auto& open = g_world->open;
    if (mode == SceneMode::Replace) {
        // The main scene last, as it receives whatever the others' hooks make or set loose.
        for (std::size_t i = open.size(); i-- > 0;) open[i]->DestroyNodes();
        open.clear();
    }
    // After a replacement the list is empty, so the new scene lands at the front and is the main
    // one; an additive scene goes to the end.
    Scene& scene = *open.emplace_back(std::make_unique<Scene>(std::string(content.Name())));

    // Copied as one sleeping tree, so that top-level nodes may refer to one another and all exist before any wakes.
    Node sleeping("");
    Node& copy = *content.Root().Clone(sleeping);
    while (copy.ChildCount() > 0) scene.m_root->Adopt(copy.m_children.front()->Detach());
    std::vector<Ref<Component>> woken;
    for (const auto& top : scene.m_root->m_children) top->CollectActiveChanges(woken);
    Node::SyncAll(woken);
    return scene;
}

void Scene::Unload() {
    // Stays false for the main and the kept scene, so unloading either does nothing.
    m_unloading = this != &Main() && this != &Kept();
}

std::vector<Ref<Node>> Scene::AllTopNodes() {
    std::vector<Ref<Node>> nodes = Kept().TopNodes();
    for (const auto& scene : g_world->open) std::ranges::move(scene->TopNodes(), std::back_inserter(nodes));
    return nodes;
}

Ref<Node> Scene::FindWithTag(std::string_view tag) {
    return FirstOf(FindAllWithTag(tag));
}

Ref<Node> Scene::FindNode(std::string_view name) {
    return FirstOf(FindActive([&](const Node& node) { return node.Name() == name; }));
}

std::vector<Ref<Node>> Scene::FindAllWithTag(std::string_view tag) {
    return FindActive([&](const Node& node) { return node.Tag() == tag; });
}

void Scene::NotifyPause(bool paused) {
    Broadcast([paused](Component& component) { Node::Pause(component, paused); });
    if (paused) Guarded("Pausing", Stopping());
}

void Scene::NotifyQuit() {
    Broadcast(&Node::Quit);
    Guarded("Quitting", Stopping());
}

Signal<>& Scene::Stopping() {
    return *g_stopping;
}

void Scene::DestroyDoomed() {
    World& world = *g_world;
    // Backwards, so that an erasure shifts only entries already looked at: with scenes 1 and 2
    // marked, 2 goes first and 1 keeps its index.
    for (std::size_t i = world.open.size(); i-- > 0;) {
        if (!world.open[i]->m_unloading) continue;
        world.open[i]->DestroyNodes();
        world.open.erase(world.open.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Hooks may doom more nodes while a batch is destroyed. The exchange has emptied the list by
    // then, so they gather in it and the outer loop takes them in the same call.
    while (!world.doomed.empty()) {
        for (const Ref<Node>& node : std::exchange(world.doomed, {})) {
            if (node) node->DestroyNow();
        }
    }
}

void Scene::Doom(Node& node) {
    g_world->doomed.emplace_back(node);
}

void Scene::Broadcast(const Callback<Component&>& call) {
    for (const Ref<Node>& top : AllTopNodes()) {
        if (top->IsActiveInTree()) top->Broadcast(call);
    }
}

void Scene::DestroyNodes() {
    while (m_root->ChildCount() > 0) m_root->m_children.front()->DestroyNow();
}

std::shared_ptr<SceneLoad> SceneLoad::Begin(Asset<Template> content, SceneMode mode, bool allowActivation) {
    if (!content) return nullptr;
    auto load = std::make_shared<SceneLoad>();
    load->m_content = std::move(content);
    load->m_mode = mode;
    load->m_allowActivation = allowActivation;
    return g_loads->emplace_back(std::move(load));
}

void SceneLoad::AdvanceAll() {
    // A held load that nobody can release any more is dropped.
    std::erase_if(*g_loads, [](const auto& load) { return !load->m_allowActivation && load.use_count() == 1; });
    // Walks a copy, since the erasure below and any `Begin` called by a waking component change
    // the list; such a new load waits for the next call. The copy adds to each use count, so the
    // test for abandoned loads must come before it.
    for (const std::shared_ptr<SceneLoad>& load : std::vector(*g_loads)) {
        load->m_progress = kHeldProgress;
        if (!load->m_allowActivation) continue;
        std::erase(*g_loads, load);
        Guarded("Opening a scene", [&] { load->m_scene = Scene::Open(*load->m_content, load->m_mode); });
        load->m_content = nullptr;
        load->m_progress = 1;
    }
}

}  // namespace tide

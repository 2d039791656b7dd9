#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace tide {

class Template;

enum class SceneMode { Replace, Additive };

/// A set of top-level nodes that is loaded and unloaded as one. There is always a main scene, where new nodes go, and
/// the kept scene, which no load replaces; additive scenes lie beside them.
class Scene final : public Object {
public:
    explicit Scene(std::string name);

    static Scene& Main();
    static Scene& Kept();

    /// Opens a scene at once; the children of the template's root become its top-level nodes, and all wake inside the
    /// call. Replacing destroys the old nodes on the spot, so game code loads through `SceneLoad` instead.
    static Ref<Scene> Open(const Template& content, SceneMode mode);
    /// Destroys an additive scene at the end of the frame.
    void Unload();

    const std::string& Name() const { return m_name; }
    std::vector<Ref<Node>> TopNodes() const { return m_root->Children(); }

    /// The top-level nodes of all open scenes.
    static std::vector<Ref<Node>> AllTopNodes();
    /// The first active node with that tag or name in any open scene.
    static Ref<Node> FindWithTag(std::string_view tag);
    static Ref<Node> FindNode(std::string_view name);
    static std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);

    /// Tell every component that has woken and is on an active node; the host calls them.
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    /// Raised when every component has heard of a pause or of the quit: the last chance to save what they changed.
    static Signal<>& Stopping();
    /// Carries out this frame's `Destroy` and `Unload` calls; the frame calls it.
    static void DestroyDoomed();

private:
    friend class Node;

    static void Doom(Node& node);
    static void Broadcast(const Callback<Component&>& call);
    Node& Root() const { return *m_root; }
    void DestroyNodes();

    std::string m_name;
    std::unique_ptr<Node> m_root;
    bool m_unloading = false;
};

/// A scene on its way in. It opens at the start of a later frame, once activation is allowed, and holds its progress
/// at 0.9 until then. Loads open in the order they were begun.
class SceneLoad {
public:
    static constexpr float kHeldProgress = 0.9f;

    static std::shared_ptr<SceneLoad> Begin(Asset<Template> content, SceneMode mode, bool allowActivation = true);

    void AllowActivation() { m_allowActivation = true; }
    float Progress() const { return m_progress; }
    /// True once the scene is open and its components have woken.
    bool IsDone() const { return m_progress == 1; }
    Ref<Scene> LoadedScene() const { return m_scene; }

    /// The frame calls it.
    static void AdvanceAll();

private:
    Asset<Template> m_content;
    SceneMode m_mode = SceneMode::Replace;
    bool m_allowActivation = true;
    float m_progress = 0;
    Ref<Scene> m_scene;
};

}  // namespace tide

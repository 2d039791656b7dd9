#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/find.h"
#include "ui/windows/ui_manifest.h"
#include "ui/windows/ui_window.h"

namespace tide {

class Button;
class Canvas;
class CanvasRayCaster;

/// Base of every window of the game. It binds the layout "UIPanel/<class name>" to the canvas, with the sorting order
/// as its depth and the node layer as its visibility, and finds the layout's elements by name.
///
///     void UIBuild::OnCreate() {
///         m_price = Find<Text>("Price");
///         OnClick("Build", &UIBuild::ClickBuild);
///         EventGrouper.AddListener(this, &UIBuild::OnCoinChange);
///     }
class CanvasWindow : public UIWindow {
public:
    /// The UI camera draws the first and not the second.
    static constexpr int WINDOW_SHOW_LAYER = 5;
    static constexpr int WINDOW_HIDE_LAYER = 2;

    int Depth() const override;
    void SetDepth(int depth) override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    bool Interactable() const;
    void SetInteractable(bool interactable);

    /// An element that the window cannot do without, or its component `T`; throws when it is missing. In
    /// "Price/Label" the first name is the element's and the rest is looked for below it.
    template <class T = Node>
    Ref<T> Find(std::string_view path) const {
        return Require<T>(RequireElement(path));
    }

    // For elements that may be missing: these warn and give null.
    Ref<Node> GetUIElement(std::string_view name) const {
        return m_manifest ? m_manifest->GetUIElement(name) : nullptr;
    }
    template <class T>
    Ref<T> GetUIComponent(std::string_view name) const {
        return m_manifest ? m_manifest->GetUIComponent<T>(name) : nullptr;
    }
    Ref<Component> GetUIComponent(std::string_view name, std::string_view typeName) const;
    Ref<Button> AddButtonListener(std::string_view name, Callback<> callback);
    Ref<Node> CloneAttachPrefab(std::string_view name) const;

protected:
    /// Adds a handler to a button that must exist.
    Ref<Button> OnClick(std::string_view path, Callback<> handler);
    template <class Window>
    Ref<Button> OnClick(std::string_view path, void (Window::*handler)()) {
        return OnClick(path, Bind(static_cast<Window*>(this), handler));
    }

    /// After a change of a created window's depth or visibility.
    virtual void OnSortDepth(int /*depth*/) {}
    virtual void OnSetVisible(bool /*visible*/) {}

private:
    void OnAssetLoad(Node& layout) override;
    Node& RequireElement(std::string_view path) const;

    Ref<UIManifest> m_manifest;
    Ref<Canvas> m_canvas;
    Ref<CanvasRayCaster> m_raycaster;
    std::vector<Ref<Canvas>> m_childCanvas;
    std::vector<Ref<CanvasRayCaster>> m_childRaycaster;
};

}  // namespace tide

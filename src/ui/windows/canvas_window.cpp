/*
 * Ties a window to the canvases and ray casters of its layout. OnAssetLoad() collects them, and
 * until then depth and visibility read as 0 and false and their setters do nothing. Later the
 * setters act on the collected lists, so a canvas added to the layout after loading is not moved
 * or hidden with the window.
 */
#include "ui/windows/canvas_window.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_ray_caster.h"

namespace tide {

int CanvasWindow::Depth() const {
    return m_canvas ? m_canvas->SortingOrder() : 0;
}

void CanvasWindow::SetDepth(int depth) {
    if (!m_canvas || Depth() == depth) return;
    // Taken before the loop, which may move the canvas that Depth() reads. Nested canvases keep
    // their distance: from 1000 to 1100, one at 1005 goes to 1105.
    const int shift = depth - Depth();
    for (const Ref<Canvas>& canvas : m_childCanvas) {
        if (canvas && canvas->HasOwnSorting()) canvas->SetSortingOrder(canvas->SortingOrder() + shift);
    }
    // The first sort comes before OnCreate(), so the hook is skipped while the window has not
    // found its elements.
    if (IsCreate()) OnSortDepth(depth);
}

bool CanvasWindow::Visible() const {
    return m_canvas && m_canvas->GetNode().Layer() == WINDOW_SHOW_LAYER;
}

void CanvasWindow::SetVisible(bool visible) {
    const int layer = visible ? WINDOW_SHOW_LAYER : WINDOW_HIDE_LAYER;
    // With the layer unchanged, the ray casters are left alone too, so a visible window that was
    // made not interactable stays so when the manager updates visibility again.
    if (!m_canvas || m_canvas->GetNode().Layer() == layer) return;
    for (const Ref<Canvas>& canvas : m_childCanvas) {
        if (canvas) canvas->GetNode().SetLayer(layer);
    }
    SetInteractable(visible);
    if (IsCreate()) OnSetVisible(visible);
}

bool CanvasWindow::Interactable() const {
    return m_raycaster && m_raycaster->IsEnabled();
}

void CanvasWindow::SetInteractable(bool interactable) {
    if (!m_raycaster) return;
    for (const Ref<CanvasRayCaster>& raycaster : m_childRaycaster) {
        if (raycaster) raycaster->SetEnabled(interactable);
    }
}

Ref<Component> CanvasWindow::GetUIComponent(std::string_view name, std::string_view typeName) const {
    return m_manifest ? m_manifest->GetUIComponent(name, typeName) : nullptr;
}

Ref<Button> CanvasWindow::AddButtonListener(std::string_view name, Callback<> callback) {
    const Ref<Button> button = GetUIComponent<Button>(name);
    if (button) button->clicked.Add(std::move(callback));
    return button;
}

Ref<Node> CanvasWindow::CloneAttachPrefab(std::string_view name) const {
    return m_manifest ? m_manifest->CloneAttachPrefab(name) : nullptr;
}

Ref<Button> CanvasWindow::OnClick(std::string_view path, Callback<> handler) {
    const Ref<Button> button = Find<Button>(path);
    button->clicked.Add(std::move(handler));
    return button;
}

void CanvasWindow::OnAssetLoad(Node& layout) {
    m_manifest = layout.Get<UIManifest>();
    if (!m_manifest) throw std::runtime_error(fmt::format("Not found UIManifest in panel {}", WindowName()));
    m_canvas = layout.Get<Canvas>();
    if (!m_canvas) throw std::runtime_error(fmt::format("Not found Canvas in panel {}", WindowName()));
    m_canvas->SetOwnSorting(true);
    // From 0 the first shift is the whole depth, so the order authored on a nested canvas counts
    // from its window: 5 becomes 1005 at depth 1000.
    m_canvas->SetSortingOrder(0);

    m_raycaster = layout.Get<CanvasRayCaster>();
    m_childCanvas = layout.GetAllInTree<Canvas>(Search::All);
    m_childRaycaster = layout.GetAllInTree<CanvasRayCaster>(Search::All);
}

Node& CanvasWindow::RequireElement(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const Ref<Node> element = GetUIElement(path.substr(0, slash));
    if (!element) {
        throw std::runtime_error(fmt::format("the layout has no element \"{}\", or several", path.substr(0, slash)));
    }
    // For "Price/Label" the slash is at 5: "Price" is the registered element and "Label" is
    // searched for below it. Without a slash the whole path is the element's name.
    return slash == path.npos ? *element : *FindIn(*element, path.substr(slash + 1));
}

}  // namespace tide

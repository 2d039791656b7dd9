/*
 * Keeps the open windows in one stack, sorted by layer and, within a layer, by the latest opening.
 * Opening puts a window in the stack before its layout loads; when the layout is there,
 * OnWindowPrepare() sorts its layer, creates and refreshes the window and updates what is visible.
 * Closing tears the window down, takes it out and sorts again. Window hooks may open or close
 * windows in the middle of this, so the passes over depth and visibility walk a copy made of
 * references.
 */
#include "ui/windows/window_manager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "framework/assets/resource_manager.h"
#include "framework/console/console_gui.h"
#include "framework/module/orvex_engine.h"
#include "framework/util/game_log.h"

namespace tide {

void WindowManager::OnUpdate() {
    const std::size_t count = m_stack.size();
    // Once a window has opened or closed another, the rest wait for the next frame.
    for (std::size_t i = 0; i < count && m_stack.size() == count; ++i) {
        UIWindow& window = *m_stack[i];
        if (window.IsPrepare()) Guarded(window.WindowName(), [&] { window.OnUpdate(); });
    }
}

void WindowManager::OnGUI() {
    ConsoleGUI::Lable(fmt::format("[WindowManager] Window total count : {}", m_stack.size()));
}

Ref<UIWindow> WindowManager::OpenWindow(const WindowClass& windowClass, std::string_view location, std::any userData) {
    // Without assets no layout can ever load, as in the fixture of the rules: the window is not made.
    if (!OrvexEngine::Contains(typeid(ResourceManager))) {
        GameLog::Warning(fmt::format("No assets to open {} with", windowClass.name));
        return nullptr;
    }
    const Callback<UIWindow&> prepare = Bind(this, &WindowManager::OnWindowPrepare);
    if (const Ref<UIWindow> open = GetWindow(windowClass.name)) {
        // Opening an open window again moves the same object to the top of its layer, so
        // references to it stay good, and only refreshes it if it was created before.
        Push(Pop(*open)).TryInvoke(prepare, std::move(userData));
        return open;
    }
    std::unique_ptr<UIWindow> made = windowClass.make();
    // Must be set before Push(), which reads the layer through it.
    made->m_class = &windowClass;
    const Ref<UIWindow> window = Push(std::move(made));
    window->InternalLoad(location, prepare, std::move(userData));
    return window;
}

void WindowManager::CloseWindow(std::string_view windowName) {
    const Ref<UIWindow> window = GetWindow(windowName);
    // A window is still in the stack during its `OnDestroy`, which may ask for it to be closed again.
    if (!window || std::exchange(window->m_isClosing, true)) return;
    // Read now, because the reference no longer leads to the window once it is retired.
    const int layer = window->WindowLayer();
    window->InternalDestroy();
    Retire(Pop(*window));
    OnSortWindowDepth(layer);
    OnSetWindowVisible();
}

Ref<UIWindow> WindowManager::GetWindow(std::string_view windowName) const {
    const auto found = std::ranges::find(m_stack, windowName, &UIWindow::WindowName);
    return found == m_stack.end() ? nullptr : found->get();
}

std::vector<Ref<UIWindow>> WindowManager::Windows() const {
    std::vector<Ref<UIWindow>> windows;
    for (const auto& window : m_stack) windows.emplace_back(*window);
    return windows;
}

UIRoot& WindowManager::CreateUIRoot(std::unique_ptr<UIRoot> root, std::string_view location) {
    if (m_root) throw std::logic_error("UIRoot has been created.");
    m_root = std::move(root);
    m_root->InternalLoad(location);
    return *m_root;
}

const UIWindow* WindowManager::TopOf(int layer) const {
    const auto found = std::ranges::find(m_stack.rbegin(), m_stack.rend(), layer, &UIWindow::WindowLayer);
    return found == m_stack.rend() ? nullptr : found->get();
}

UIWindow& WindowManager::Push(std::unique_ptr<UIWindow> window) {
    // Goes after the windows of its own layer: with layers 0, 1000, 1000 and 20000 in the stack, a
    // new 1000 lands just before the 20000.
    const auto place = std::ranges::upper_bound(m_stack, window->WindowLayer(), {}, &UIWindow::WindowLayer);
    return **m_stack.insert(place, std::move(window));
}

std::unique_ptr<UIWindow> WindowManager::Pop(const UIWindow& window) {
    // The window must be in the stack, as the result is used without a check.
    const auto place = std::ranges::find(m_stack, &window, &std::unique_ptr<UIWindow>::get);
    std::unique_ptr<UIWindow> taken = std::move(*place);
    m_stack.erase(place);
    return taken;
}

void WindowManager::OnWindowPrepare(UIWindow& window) {
    // Asked for from its own `OnDestroy`, it must not be created again on a layout that is about to go.
    if (window.m_isClosing) return;
    OnSortWindowDepth(window.WindowLayer());
    Guarded(window.WindowName(), [&] {
        // Marked before the call, so opening the window again from inside its own OnCreate() only
        // refreshes it.
        if (!std::exchange(window.m_isCreate, true)) window.OnCreate();
        // OnCreate() may have closed the window.
        if (!window.m_isClosing) window.OnRefresh();
    });
    OnSetWindowVisible();
}

void WindowManager::OnSortWindowDepth(int layer) {
    int depth = layer;
    for (const Ref<UIWindow>& window : Windows()) {
        // The lowest window of the layer gets the layer's number itself, and each one above it
        // gets kDepthStep more. A window closed by an earlier hook reads null and takes no step.
        if (window && window->WindowLayer() == layer) window->SetDepth(std::exchange(depth, depth + kDepthStep));
    }
}

void WindowManager::OnSetWindowVisible() {
    const std::vector<Ref<UIWindow>> windows = Windows();
    bool covered = false;
    // From the top down: with a HUD, a full-screen panel and a tip, the tip and the panel show and
    // the HUD is hidden.
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if (!*window) continue;
        // A full-screen window hides nothing until its layout is there, so the windows below stay
        // in view while it loads. This is read before SetVisible(), whose hook may close the
        // window.
        const bool covers = (*window)->IsPrepare() && (*window)->FullScreen();
        (*window)->SetVisible(!covered);
        covered |= covers;
    }
}

}  // namespace tide

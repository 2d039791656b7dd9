#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/module/module_singleton.h"
#include "ui/windows/ui_root.h"
#include "ui/windows/ui_window.h"

namespace tide {

/// Owns the open windows, as a stack ordered by layer and, within a layer, by when each was last opened. It loads their
/// layouts, drives their life cycle, gives them their depths and hides what lies under a full-screen window. Features
/// reach it through `UITools`.
class WindowManager final : public ModuleSingleton<WindowManager> {
public:
    /// How far apart the depths of one layer's windows are: what a window's inner canvases and effects may use.
    static constexpr int kDepthStep = 100;

    void OnUpdate() override;
    void OnGUI() override;

    /// The root is still loading on return.
    template <class T>
    Ref<T> CreateUIRoot(std::string_view location) {
        return static_cast<T&>(CreateUIRoot(std::make_unique<T>(), location));
    }
    Ref<UIRoot> Root() const { return m_root.get(); }

    /// Opens the window, or brings an open one to the top of its layer and refreshes it. If the layout is loaded
    /// already, the window is prepared inside this call; otherwise in a later frame. Null if it closed itself at once.
    Ref<UIWindow> OpenWindow(const WindowClass& windowClass, std::string_view location, std::any userData = {});
    template <class T>
    Ref<T> OpenWindow(std::string_view location, std::any userData = {}) {
        return OpenWindow(WindowClass::Of(typeid(T)), location, std::move(userData)).template As<T>();
    }

    /// Does nothing when it is not open.
    void CloseWindow(std::string_view windowName);
    template <class T>
    void CloseWindow() {
        CloseWindow(NameOf<T>());
    }

    /// The open window, loaded or not.
    Ref<UIWindow> GetWindow(std::string_view windowName) const;
    template <class T>
    Ref<T> GetWindow() const {
        return GetWindow(NameOf<T>()).template As<T>();
    }
    /// Bottom first.
    std::vector<Ref<UIWindow>> Windows() const;

    bool IsContains(std::string_view windowName) const { return bool(GetWindow(windowName)); }
    template <class T>
    bool HasWindow() const {
        return IsContains(NameOf<T>());
    }
    /// Whether any window, loaded or not, has exactly that layer.
    bool HasWindow(int layer) const { return TopOf(layer) != nullptr; }

    template <class T>
    bool IsTop() const {
        return !m_stack.empty() && m_stack.back()->WindowName() == NameOf<T>();
    }
    template <class T>
    bool IsTop(int layer) const {
        return HasWindow(layer) && TopOf(layer)->WindowName() == NameOf<T>();
    }
    template <class T>
    bool IsLoadDone() const {
        return HasWindow<T>() && GetWindow(NameOf<T>())->IsDone();
    }

private:
    template <class T>
    static std::string_view NameOf() {
        return WindowClass::Of(typeid(T)).name;
    }

    UIRoot& CreateUIRoot(std::unique_ptr<UIRoot> root, std::string_view location);
    const UIWindow* TopOf(int layer) const;
    UIWindow& Push(std::unique_ptr<UIWindow> window);
    std::unique_ptr<UIWindow> Pop(const UIWindow& window);
    void OnWindowPrepare(UIWindow& window);
    void OnSortWindowDepth(int layer);
    void OnSetWindowVisible();

    std::unique_ptr<UIRoot> m_root;
    std::vector<std::unique_ptr<UIWindow>> m_stack;
};

}  // namespace tide

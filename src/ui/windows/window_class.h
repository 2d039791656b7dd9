#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/register.h"

namespace tide {

class UIWindow;

/// A window's layer is a plain number, so values between these are allowed.
namespace EWindowLayer {

constexpr int Background = 0;
constexpr int HUD = 100;
constexpr int Panel = 1000;
constexpr int Tips = 20000;
constexpr int Guide = 30100;
constexpr int Mask = 30200;
constexpr int Loading = 30300;
constexpr int Max = 32767;

}  // namespace EWindowLayer

struct WindowAttribute {
    int WindowLayer = EWindowLayer::Panel;
    /// It covers the whole screen, so the windows under it are hidden.
    bool FullScreen = false;
};

/// What `TIDE_WINDOW` records of a window class.
struct WindowClass {
    std::string_view name;
    const std::type_info* type;
    std::unique_ptr<UIWindow> (*make)();
    WindowAttribute attribute;

    /// Throws for a class that was not registered.
    static const WindowClass& Of(const std::type_info& type);
    /// Null when no class has that name.
    static const WindowClass* Named(std::string_view name);
    /// In the order of their names.
    static std::vector<const WindowClass*> All();
    static bool Register(const WindowClass& windowClass);
};

}  // namespace tide

/// Registers a window class in its source file: `TIDE_WINDOW(UIBuild);` for a popup on the panel layer, or with its
/// attribute, `TIDE_WINDOW(UIWareHouse, .FullScreen = true);`.
#define TIDE_WINDOW(Class, ...)                                                           \
    TIDE_REGISTER(::tide::WindowClass::Register(                                          \
        {#Class,                                                                          \
         &typeid(Class),                                                                  \
         []() -> std::unique_ptr<::tide::UIWindow> { return std::make_unique<Class>(); }, \
         {__VA_ARGS__}}))

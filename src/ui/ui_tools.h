#pragma once

#include <any>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/format.h"
#include "ui/windows/window_manager.h"

/// The facade through which every feature reaches the UI shell.
namespace tide::UITools {

// Windows. What is returned may still be loading.

Ref<UIWindow> OpenWindow(const WindowClass& windowClass, std::any userData);
template <class T>
Ref<T> OpenWindow(std::any userData = {}) {
    return OpenWindow(WindowClass::Of(typeid(T)), std::move(userData)).template As<T>();
}
/// For a name that comes from data; logs an error and gives null when no class has it.
Ref<UIWindow> OpenWindow(std::string_view windowName, std::any userData = {});

void CloseWindow(std::string_view windowName);
template <class T>
void CloseWindow() {
    WindowManager::Instance()->CloseWindow<T>();
}

Ref<UIWindow> GetWindow(std::string_view windowName);
template <class T>
Ref<T> GetWindow() {
    return WindowManager::Instance()->GetWindow<T>();
}

// Texts.

std::string GetLanguageList(std::string_view key, std::span<const FormatValue> args);
/// The interface text of a key, with "{0}" and so on filled in. A key without a row comes back as it is.
template <class... Args>
std::string GetLanguage(std::string_view key, const Args&... args) {
    return GetLanguageList(key, std::array<FormatValue, sizeof...(Args)>{FormatValue(args)...});
}
/// The text in red.
std::string GetNotEnoughtStr(std::string_view text);
/// "01:02:05"; the hours go past 24.
std::string getTimeString(int seconds);

// Sprite names.

std::string GetQualitySprite(int quality);
std::string GetAttributeQualitySprite(int quality);
std::string GetWorkerQualitySprite(int quality);

}  // namespace tide::UITools

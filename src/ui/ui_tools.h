#pragma once

#include <any>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "data/unlocks/unlock_type.h"
#include "engine/core/callback.h"
#include "platform/format.h"
#include "ui/windows/window_manager.h"

namespace tide {

class Image;
struct CfgConstantTable;
enum class ItemType;

}  // namespace tide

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

// The tips overlay. While it is not open, these do nothing.

void ShowTipsList(std::string_view key, std::span<const FormatValue> args);
/// A toast with the text that `GetLanguage` gives.
template <class... Args>
void ShowTips(std::string_view key, const Args&... args) {
    ShowTipsList(key, std::array<FormatValue, sizeof...(Args)>{FormatValue(args)...});
}
void ShowDialog(std::string_view text, Callback<> onOK = {}, Callback<> onCancel = {});
void ShowFailedGetAdTips();

// Config and unlocks.

/// Null when the row is missing.
const CfgConstantTable* GetConstant();
/// -1 at the top level, and 0 for a level without a row.
int getPlayerLevelUpNeedExp(int level);
/// Whether the feature may be used. One without a row always may.
bool GetUnlocked(UnlockType type);
/// Whether the feature's entry is shown at all, locked or not.
bool GetCanShow(UnlockType type);
bool IsUnlockedHintNeeded(UnlockType type);
bool IsUnlockedAnimatedHintNeeded(UnlockType type);
std::string GetLockTips(UnlockType type);

// Items. Kinds other than `Res`, `Object` and `Group` give the empty text.

std::string GetItemIcon(ItemType itemType, int itemId);
std::string GetItemName(ItemType itemType, int itemId);
/// Gives the image its sprite's own size, and returns the scale at which it fits the box, up to the limit.
float CalSpriteScale(Ref<Image> image, float width, float height, float scaleLimit);

// Sprite names.

std::string GetQualitySprite(int quality);
std::string GetAttributeQualitySprite(int quality);
std::string GetWorkerQualitySprite(int quality);

}  // namespace tide::UITools

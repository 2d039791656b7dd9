#pragma once

#include <any>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "data/unlocks/unlock_type.h"
#include "engine/core/curve.h"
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

// The tips overlay; see its sections in ui/tips/. While it is not open, these do nothing.

void ShowTipsText(std::string text);
/// A toast with the interface text of a key, or with a ready text.
template <class... Args>
void ShowTips(std::string_view key, const Args&... args) {
    ShowTipsText(GetLanguage(key, args...));
}
void ShowPickUpTipsText(std::string text);
template <class... Args>
void ShowPickUpTips(std::string_view key, const Args&... args) {
    ShowPickUpTipsText(GetLanguage(key, args...));
}
void ShowFindTips(std::string_view text);
void ShowPickUpItemTips(int objectId, int count);

void ShowDialog(std::string content, Callback<> onOK, Callback<> onCancel = {});
void ShowContentDialog(std::string title, std::string description, Callback<> onYes, Callback<> onNo = {});
void ShowAdDialog(std::string content, Callback<> onReward, std::string times, Callback<> onCancel,
                  std::string description);
void ShowAdCommonDialog(std::string title, std::string content, Callback<> onReward, Callback<> onCancel,
                        std::string description);
void ShowPowerDialog(Callback<> onReward = {});
void ShowSpecialEffectTips(std::string title, std::string description);
void ShowFailedGetAdTips();
void ShowWorkerAttributeTips();
void ShowWorkerStory(std::string story);

void ShowCoinAnim(Vec3 start, Vec3 target, std::int64_t amount, Callback<> onEnd = {}, Callback<> onEach = {});
inline void ShowCoinAnim(Vec3 start, Vec3 target, Callback<> onEnd = {}, Callback<> onEach = {}) {
    ShowCoinAnim(start, target, std::int64_t{0}, std::move(onEnd), std::move(onEach));
}
/// A target of zero means the home's diamond counter.
void ShowDiamondAnim(Vec3 start, std::int64_t amount, Vec3 target, Callback<> onEnd = {}, Callback<> onEach = {});
void ShowGetItemAnim(Vec3 start, int num, int expItemId, Vec3 target);
void ShowExpAnim(Vec3 start, int amount);
void ShowGetAwardAnim(int objectId, int count, Vec3 target);
/// Null without the overlay.
const Curve* GetAnimCurveData(int index);

// The home's counters. While the home is not open, these do nothing.

void PlayDiamondRewardAnim(int amount, Vec3 start);
/// For coins that the player has just been given: they fly to the counter, which then counts up.
void ShowHomeCoinChangeAnim(Vec3 start, std::int64_t coinChange);

// Sprite names.

std::string GetQualitySprite(int quality);
std::string GetAttributeQualitySprite(int quality);
std::string GetWorkerQualitySprite(int quality);

}  // namespace tide::UITools

/*
 * Gives features free functions over the window manager and the config tables, for windows, texts,
 * unlock rules, items and sprite names. The unlock functions compare the player's current level
 * with the thresholds in a feature's row, and a missing row has a meaning of its own in each. The
 * item functions share one helper that resolves goods and groups to an object row.
 */
#include "ui/ui_tools.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/constant_table.h"
#include "data/config/guide_tables.h"
#include "data/config/localisation.h"
#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "data/config/text_tables.h"
#include "data/levels/data_level.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "framework/config/config_manager.h"
#include "framework/util/game_log.h"
#include "ui/screen/device_helper.h"

namespace tide::UITools {
namespace {

/// The windows that have a second layout, "<class>_Pad", for tablets.
constexpr std::array<std::string_view, 0> UsePadPrefabs{};

// The layout's path is the class name plus the variant: a class "UIShop" with "_Pad" would load
// "UIPanel/UIShop_Pad".
Ref<UIWindow> OpenLayout(const WindowClass& windowClass, std::string_view variant, std::any userData) {
    const std::string location = fmt::format("UIPanel/{}{}", windowClass.name, variant);
    return WindowManager::Instance()->OpenWindow(windowClass, location, std::move(userData));
}

const CfgUnlockTable* FindUnlock(UnlockType type) {
    return CfgUnlock::Find(static_cast<int>(type));
}

/// The object that is shown for goods or for a goods group; null for any other kind.
const CfgObjectTable* FindShownObject(ItemType itemType, int itemId) {
    if (itemType == ItemType::Object) return &CfgObject::Get(itemId);
    // A group is shown as its first object. That row may be missing, so callers have to handle
    // null here too.
    if (itemType == ItemType::Group) return CfgObject::TryFind(GetData<DataRuntime>()->GetFirstObjectId(itemId));
    return nullptr;
}

}  // namespace

Ref<UIWindow> OpenWindow(const WindowClass& windowClass, std::any userData) {
    // The list is checked first, so the device is asked only about a class that has a second
    // layout. While the list is empty, every window gets its plain one.
    const bool forPad = std::ranges::count(UsePadPrefabs, windowClass.name) > 0 && DeviceHelper::IsPad();
    return OpenLayout(windowClass, forPad ? "_Pad" : "", std::move(userData));
}

Ref<UIWindow> OpenWindow(std::string_view windowName, std::any userData) {
    // A window opened by name gets the plain layout on a tablet too.
    if (const WindowClass* windowClass = WindowClass::Named(windowName))
        return OpenLayout(*windowClass, "", std::move(userData));
    GameLog::Error(fmt::format("打开错误的窗口名::{}", windowName));
    return nullptr;
}

void CloseWindow(std::string_view windowName) {
    WindowManager::Instance()->CloseWindow(windowName);
}

Ref<UIWindow> GetWindow(std::string_view windowName) {
    return WindowManager::Instance()->GetWindow(windowName);
}

std::string GetLanguageList(std::string_view key, std::span<const FormatValue> args) {
    const CfgLanguageTable* row = CfgLanguage::Find(LanguageHash(key));
    return row ? FormatList(row->Lang, args) : std::string(key);
}

std::string GetNotEnoughtStr(std::string_view text) {
    return fmt::format("<color=#ff0000>{}</color>", text);
}

std::string getTimeString(int seconds) {
    // For 90061 seconds: 90061 / 3600 is 25 hours, the remaining 61 seconds make 1 minute, and 1
    // second is left, so "25:01:01".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

const CfgConstantTable* GetConstant() {
    return CfgConstant::Find(CfgConstantTable::kOnlyId);
}

int getPlayerLevelUpNeedExp(int level) {
    const CfgPlayerlevelTable* row = CfgPlayerlevel::Find(level);
    return row ? row->LevelUpNeedExp : 0;
}

bool GetUnlocked(UnlockType type) {
    // Until the table is loaded nothing counts as unlocked. Without this check the missing row
    // would read as an open feature.
    if (!ConfigManager::Instance()->GetConfig<CfgUnlock>()) return false;
    const CfgUnlockTable* row = FindUnlock(type);
    return !row || GetData<DataLevel>()->LevelId >= row->UnlockLevel;
}

bool GetCanShow(UnlockType type) {
    const CfgUnlockTable* row = FindUnlock(type);
    // With a ShowLevel of 3 and an UnlockLevel of 5, a player at level 4 sees the entry while
    // GetUnlocked still gives false.
    return !row || GetData<DataLevel>()->LevelId >= row->ShowLevel;
}

bool IsUnlockedHintNeeded(UnlockType type) {
    const CfgUnlockTable* row = FindUnlock(type);
    return row && row->IsTips == 1;
}

bool IsUnlockedAnimatedHintNeeded(UnlockType type) {
    const CfgUnlockTable* row = FindUnlock(type);
    // The flight counts only together with the hint: a row with IsFly 1 but IsTips 0 gives false.
    return row && row->IsTips == 1 && row->IsFly == 1;
}

std::string GetLockTips(UnlockType type) {
    const CfgUnlockTable* row = FindUnlock(type);
    return row ? row->UnlockTip : std::string();
}

std::string GetItemIcon(ItemType itemType, int itemId) {
    if (itemType == ItemType::Res) return CfgItem::Get(itemId).Icon;
    const CfgObjectTable* object = FindShownObject(itemType, itemId);
    return object ? object->GoodsRes : std::string();
}

std::string GetItemName(ItemType itemType, int itemId) {
    if (itemType == ItemType::Res) return CfgItem::Get(itemId).ItemName;
    const CfgObjectTable* object = FindShownObject(itemType, itemId);
    return object ? std::string(object->Name) : std::string();
}

float CalSpriteScale(Ref<Image> image, float width, float height, float scaleLimit) {
    // This has to come before the size is read, which would otherwise be the one the image had in
    // its layout.
    image->SetNativeSize();
    const Vec2 size = image->GetNode().Get<Rect>()->Size();
    // A sprite of 200 by 100 in a box of 100 by 100 gives the least of 0.5, 1 and the limit, so
    // 0.5 for a limit of 1.
    return std::min({width / size.x, height / size.y, scaleLimit});
}

std::string GetQualitySprite(int quality) {
    // Only 2 and 3 keep their number; other qualities, such as 0 or 4, fall back to
    // "item_quality1".
    return fmt::format("item_quality{}", quality == 2 || quality == 3 ? quality : 1);
}

std::string GetAttributeQualitySprite(int quality) {
    return fmt::format("icon_grade0{}_Image", quality);
}

std::string GetWorkerQualitySprite(int quality) {
    return fmt::format("icon_avtquality{}_Image", quality);
}

}  // namespace tide::UITools

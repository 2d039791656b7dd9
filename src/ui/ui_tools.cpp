#include "ui/ui_tools.h"

#include <fmt/format.h>

#include "data/config/localisation.h"
#include "data/config/text_tables.h"
#include "framework/util/game_log.h"

namespace tide::UITools {

Ref<UIWindow> OpenWindow(const WindowClass& windowClass, std::any userData) {
    return WindowManager::Instance()->OpenWindow(windowClass, fmt::format("UIPanel/{}", windowClass.name),
                                                 std::move(userData));
}

Ref<UIWindow> OpenWindow(std::string_view windowName, std::any userData) {
    if (const WindowClass* windowClass = WindowClass::Named(windowName))
        return OpenWindow(*windowClass, std::move(userData));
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
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string GetQualitySprite(int quality) {
    return fmt::format("item_quality{}", quality == 2 || quality == 3 ? quality : 1);
}

std::string GetAttributeQualitySprite(int quality) {
    return fmt::format("icon_grade0{}_Image", quality);
}

std::string GetWorkerQualitySprite(int quality) {
    return fmt::format("icon_avtquality{}_Image", quality);
}

}  // namespace tide::UITools

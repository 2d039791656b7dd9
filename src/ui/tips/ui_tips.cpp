#include "ui/tips/ui_tips.h"

#include "platform/preferences.h"
#include "ui/ui_tools.h"
#include "ui/windows/window_manager.h"

namespace tide {

TIDE_WINDOW(UITips, .WindowLayer = EWindowLayer::Tips);

Ref<Node> UITips::Layout() {
    const Ref<UITips> tips = WindowManager::Exists() ? WindowManager::Instance()->GetWindow<UITips>() : nullptr;
    return tips ? tips->Go() : nullptr;
}

void UITips::OnUpdate() {
    // Once for each stretch of failures: the game goes on trying, and the player may free some space meanwhile.
    const bool failing = Preferences::IsFailing();
    if (failing == m_toldOfFailingSave) return;
    m_toldOfFailingSave = failing;
    if (failing) {
        UITools::ShowDialog(UITools::GetLanguage("Save_Failing"), nullptr);
    } else {
        UITools::ShowTips("Save_Written");
    }
}

}  // namespace tide

#include "ui/tips/ui_tips.h"

#include "ui/windows/window_manager.h"

namespace tide {

TIDE_WINDOW(UITips, .WindowLayer = EWindowLayer::Tips);

Ref<Node> UITips::Layout() {
    const Ref<UITips> tips = WindowManager::Exists() ? WindowManager::Instance()->GetWindow<UITips>() : nullptr;
    return tips ? tips->Go() : nullptr;
}

}  // namespace tide

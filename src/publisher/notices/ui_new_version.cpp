/*
 * Passes the player's choice to the remote configuration manager and then closes, whichever button
 * was pressed. The window sits on the Max layer.
 */
#include "publisher/notices/ui_new_version.h"

#include "publisher/remote/remote_config_manager.h"

namespace tide {

TIDE_WINDOW(UINewVersion, .WindowLayer = EWindowLayer::Max);

void UINewVersion::OnCreate() {
    OnClick("confirm", &UINewVersion::OnConfirm);
    OnClick("cancel", &UINewVersion::OnCancel);
}

void UINewVersion::OnConfirm() {
    RemoteConfigManager::Instance()->DownloadBackGroud();
    Close();
}

void UINewVersion::OnCancel() {
    RemoteConfigManager::Instance()->IgnoreCurrentVersion();
    Close();
}

}  // namespace tide

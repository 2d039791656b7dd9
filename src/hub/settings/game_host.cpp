/*
 * Passes the configured group key to the QQ launcher and returns its result.
 */
#include "hub/settings/game_host.h"

#include "platform/settings.h"
#include "publisher/compliance/qq_group.h"

namespace tide {

bool GameHostActivity::joinQQGroup() {
    return QQGroup::Join_Android(Settings::Get("links.chat_group"));
}

}  // namespace tide

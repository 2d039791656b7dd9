/*
 * Pictures an ad played through the SDK manager once the game has started, and two publisher
 * notices raised earlier, as soon as the Percent node appears.
 */
#include "engine/scene/template.h"
#include "gallery/shot.h"
#include "publisher/sdk/publisher_sdk.h"
#include "publisher/sdk/sdk_manager.h"
#include "publisher/sdk/ui_sdk_login_in_fail_tip.h"
#include "support/game.h"

namespace tide {
namespace {

void Video(Player& player) {
    StartGame(player);
    SDKManager::Instance()->PlayAd(nullptr, "激励视频");
    player.Wait(1.3);
}

// Invokes the SDK's callback by hand, so the notice comes up without the publisher's service
// having to send it.
void AntiAddiction(Player& player) {
    player.WaitFor("Percent");
    PublisherSdk::Current()->onAntiAddiction();
    player.Wait(0.4);
}

void LoginFailTip(Player& player) {
    player.WaitFor("Percent");
    const Ref<Node> tip = LoadAsset<Template>("UIPanel/UISDKLoginInFailTip")->Instantiate(player.Find("UIPatch"));
    tip->Get<UISDKLoginInFailTip>()->Open(nullptr, 1);
    player.Wait(0.4);
}

}  // namespace

GALLERY_SHOT("video_card", Video, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("anti_addiction", AntiAddiction);
GALLERY_SHOT("login_fail_tip", LoginFailTip);

}  // namespace tide

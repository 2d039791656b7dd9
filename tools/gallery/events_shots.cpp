/*
 * Takes the pictures of the sign-in reward, the online gift, the random treasure and the skins.
 * Most functions go to the home screen, change the player's or skin data in memory, and only then
 * open the window, so that it opens on the changed state. Longer scenes call shorter ones, as
 * SignInNextDay does with SignInClaimed. GoldPincer leaves the home screen for a level instead.
 */
#include "data/config/level_tables.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "gallery/shot.h"
#include "hub/sign_in/data_sign_reward.h"
#include "hub/skins/data_skin.h"
#include "hub/skins/ui_skin_preview.h"
#include "support/game.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

void SignIn(Player& player) {
    AwaitHome(player);
    player.TapWhenReady("UIHome/SignButton");
    player.Wait(0.8);
}

void SignInClaimed(Player& player) {
    SignIn(player);
    player.Tap("UISignReward/TDCDirectReceive");
    player.Wait(1.2);
}

void SignInNextDay(Player& player) {
    // Goes on from the claimed state, because the GotOk button is tapped only after the reward has
    // been received.
    SignInClaimed(player);
    player.Tap("UISignReward/GotOk");
    player.Wait(1.6);
}

void OnlineGift(Player& player) {
    AwaitHome(player);
    player.TapWhenReady("UIHome/BtnOnlineReward");
    player.Wait(0.8);
}

void OnlineGiftReady(Player& player) {
    AwaitHome(player);
    // Home is awaited first so that the game is running when its data is changed. OnlineGift then
    // awaits home once more, so AwaitHome has to work when home is already there.
    GetData<DataPlayer>()->_addUpTime = 500;
    OnlineGift(player);
}

void OnlineGiftFinal(Player& player) {
    AwaitHome(player);
    // Both values are written before the window opens: the claim count picks the last gift, and
    // the large time makes it ready.
    GetData<DataPlayer>()->_curClaimNum = 7;
    GetData<DataPlayer>()->_addUpTime = 5000;
    OnlineGift(player);
}

void OnlineGiftInfo(Player& player) {
    OnlineGift(player);
    player.Tap("UIOnLineReward/FinalReward");
    player.Wait(0.6);
}

void Treasure(Player& player) {
    AwaitHome(player);
    // The wait follows the chapter table: an IntervalTime of 60 would give 68. A longer interval
    // in the table makes this shot and TreasureTip slower, but they still catch the treasure.
    player.Wait(CfgChapter::Get(2).IntervalTime + 8);
}

void TreasureTip(Player& player) {
    Treasure(player);
    player.Tap("UIHome/RandomTreasure");
    player.Wait(0.6);
}

void Skins(Player& player) {
    AwaitHome(player);
    player.TapWhenReady("UIHome/BtnSkin");
    player.Wait(0.8);
}

void SkinsCity(Player& player) {
    AwaitHome(player);
    // The skin is granted before the window opens, so that its cell can be chosen below.
    GetData<DataSkin>()->RewardSkin(102);
    Skins(player);
    // The tab is switched first and given time to settle, since the cell tapped next belongs to
    // the list it shows.
    player.Tap("UISelectSkin/ToggleMain");
    player.Wait(0.5);
    player.Tap("UISelectSkin/Cell 1/ImgBg");
    player.Wait(0.6);
}

void HomeDusk(Player& player) {
    SkinsCity(player);
    // Closing the window uncovers the home screen with the skin picked in SkinsCity.
    player.Tap("UISelectSkin/BtnClose");
    player.Wait(0.8);
}

/// A level with the gilded pincer worn.
void GoldPincer(Player& player) {
    AwaitHome(player);
    GetData<DataSkin>()->RewardSkin(202);
    // The skin is granted, then put on, and both happen before the transition, so the level starts
    // with it worn.
    GetData<DataSkin>()->ChangeSkinId(202);
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(3004);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    player.Wait(2);
}

/// The weekend event opens it from a locked prize; until then the gallery opens it itself.
void SkinPreview(Player& player) {
    AwaitHome(player);
    UITools::OpenWindow<UISkinPreview>(202);
    player.Wait(0.8);
}

}  // namespace

GALLERY_SHOT("UISkinPreview", SkinPreview, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UISelectSkin", Skins, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UISelectSkin_city", SkinsCity, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("level_gold_pincer", GoldPincer, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIHome_dusk", HomeDusk, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIHome_treasure", Treasure, {.prepareSave = SaveAtLevel(2004)});
GALLERY_SHOT("UIRandomTreasureTips", TreasureTip, {.prepareSave = SaveAtLevel(2004)});
GALLERY_SHOT("UIOnLineReward", OnlineGift, {.prepareSave = SaveAtLevel(2004)});
GALLERY_SHOT("UIOnLineReward_ready", OnlineGiftReady, {.prepareSave = SaveAtLevel(2004)});
GALLERY_SHOT("UIOnLineReward_final", OnlineGiftFinal, {.prepareSave = SaveAtLevel(2004)});
GALLERY_SHOT("UIOnLineReward_info", OnlineGiftInfo, {.prepareSave = SaveAtLevel(2004)});
GALLERY_SHOT("UISignReward", SignIn, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UISignReward_claimed", SignInClaimed, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UISignReward_tomorrow", SignInNextDay, {.prepareSave = SaveAtLevel(1004)});

}  // namespace tide

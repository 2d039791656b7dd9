#include "data/config/level_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "gallery/shot.h"
#include "level/battle_event.h"
#include "level/hud/ui_main.h"
#include "level/popups/ui_all_clear.h"
#include "level/popups/ui_special_event_window.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/shell.h"
#include "support/tables.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

UIMain::Setup BeachSetup() {
    return {
        .sceneId = 1001,
        .goodsCount = 4,
        .tasks =
            {{.ObjectIds = {1008094}, .name = "红钳蟹", .targetNum = 2, .rewardNum = 1, .tip = "红钳蟹常躲在礁石缝里"},
             {.ObjectIds = {1008014}, .name = "小海螺", .targetNum = 3, .rewardNum = 3}},
        .power = 1000};
}

/// A grid of rooms, so that the arrows show.
void WideBeach() {
    SetRows<CfgScene>(
        "Id,Name,Music,Res,RoomNum,StartPoint,BagNumber\n1001,贝壳滩,bgm_town,SampleBeach,3_3_0,1_0_0,20");
}

void ShowHud(Player& player) {
    StartShell(player, WideBeach);
    UITools::OpenWindow<UIMain>(BeachSetup());
    player.Wait(4);
}

/// Out of power with a full bag in an empty room, and the details of a task open.
void ShowHudHints(Player& player) {
    StartShell(player, WideBeach);
    UITools::OpenWindow<UIMain>(BeachSetup());
    player.Wait(4);
    SendMessage(BattleEvent::Battle2UIPowerChange{0, 0, 0});
    SendMessage(BattleEvent::Battle2UIMoveState{false, 0, 0});
    SendMessage(BattleEvent::Battle2UIBackClock{});
    player.Tap("MaskButton1");
    player.Wait(1);
}

/// The real level 1003 after its intro.
template <int kLevel>
void ShowHudInALevel(Player& player) {
    StartGame(player);
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(kLevel);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    player.WaitFor("UIMain/LevelText");
    // What the home would have shown on the way is no part of the level.
    UITools::CloseWindow("UIUniversalActivity");
    player.Wait(4);
}

/// A fresh save's first guided steps: the tap, then the grass.
template <int Steps>
void ShowFirstGuide(Player& player) {
    StartGame(player);
    for (int i = 1; i < Steps; ++i) FollowGuideStep(player);
    AwaitGuideStep(player);
    player.Wait(0.5);
}

void ShowHudIntro(Player& player) {
    StartShell(player);
    UITools::OpenWindow<UIMain>(BeachSetup());
    player.Wait(1.2);
}

void ShowAllClear(Player& player) {
    StartShell(player);
    UITools::OpenWindow<UIMain>(BeachSetup());
    player.Wait(4);
    UITools::OpenWindow<UIAllClear>();
    player.Wait(0.8);
}

void ShowSpecialEvent(Player& player) {
    StartShell(player, [] {
        SetRows<CfgSpecialevent>(
            "Id,EventName,EventDesc,PicRes,OptionsDesc01,CostGold01,Options01,OptionsDesc02,CostGold02,Options02\n"
            "1,搁浅的小海龟,一只小海龟被海浪冲上了沙滩，正努力往回爬。,event_turtle,帮它回到海里,50,1,看看视频再说,-1,"
            "2");
        SetRows<CfgSpecialeventeffect>(
            "Id,EventType,Param01,EffectDesc01,EffectDesc02\n"
            "1,3,200,海龟的谢礼,体力恢复了200\n2,9,0,海龟指路,它帮你找到了一件宝贝");
    });
    UITools::OpenWindow<UIMain>(BeachSetup());
    player.Wait(4);
    UISpecialEventWindow::Open(1);
    player.Wait(0.8);
}

GALLERY_SHOT("level_hud", ShowHud, {.scene = "Scene/SampleBeach", .prepareSave = SaveAtLevel(1007)});
GALLERY_SHOT("level_hud_hints", ShowHudHints, {.scene = "Scene/SampleBeach", .prepareSave = SaveAtLevel(1007)});
GALLERY_SHOT("level_hud_in_level", ShowHudInALevel<1003>, {.prepareSave = SaveAtLevel(1007)});
// With the developer tools: the scene's id and the switch that hides the HUD.
GALLERY_SHOT("level_hud_developer", ShowHudInALevel<1003>, {.developerMode = true, .prepareSave = SaveAtLevel(1007)});
// The rooms of palm cove's last levels, and a cloud peak level with the most power cells beside its title.
GALLERY_SHOT("level_2006", ShowHudInALevel<2006>, {.prepareSave = SaveAtLevel(2007)});
GALLERY_SHOT("level_2008", ShowHudInALevel<2008>, {.prepareSave = SaveAtLevel(2008)});
GALLERY_SHOT("level_5006", ShowHudInALevel<5006>, {.prepareSave = SaveAtLevel(5006)});
GALLERY_SHOT("level_guide_tap", ShowFirstGuide<1>);
GALLERY_SHOT("level_guide_grass", ShowFirstGuide<2>);
GALLERY_SHOT("level_hud_intro", ShowHudIntro, {.scene = "Scene/SampleBeach"});
GALLERY_SHOT("level_all_clear", ShowAllClear, {.scene = "Scene/SampleBeach"});
GALLERY_SHOT("level_special_event", ShowSpecialEvent, {.scene = "Scene/SampleBeach"});

}  // namespace
}  // namespace tide

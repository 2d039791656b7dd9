/*
 * Takes the pictures of the home screen and the windows opened from it: tasks, settings, warehouse
 * and stall stocking. Each scene waits for home, changes the live data where it needs to, then
 * taps a button or opens the window. Stock fills the warehouse for the scenes that show goods.
 */
#include "data/config/market_tables.h"
#include "data/energy/energy_manager.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "framework/time/time_util.h"
#include "gallery/shot.h"
#include "hall/data_exhibition_hall.h"
#include "hub/tasks/task_manager.h"
#include "hub/tasks/ui_task.h"
#include "market/onshelf/ui_onshelf.h"
#include "market/shop/data_seatool_shop.h"
#include "market/warehouse/ui_ware_house.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/tables.h"
#include "ui/guide/newbie_guide_type.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

void Stock() {
    // Each pair is an item id and an amount, so the first puts in 12 of item 1008014.
    GetData<DataFishMarket>()->ReqStoreObjects(
        {{1008014, 12}, {1008024, 5}, {1008034, 8}, {1008084, 3}, {1008124, 2}, {1008174, 1}, {1008074, 6}}, "图集");
}

void Home(Player& player) {
    AwaitHome(player);
}

void Task(Player& player) {
    Home(player);
    player.Tap("UIHome/EntryTask");
    player.Wait(0.6);
}

void TaskDone(Player& player) {
    Home(player);
    // Progress is added before the task window opens, so that it comes up with the task done.
    TaskManager::Instance()->IncreaseProgress(1);
    player.Tap("UIHome/EntryTask");
    player.Wait(0.6);
}

void LevelUp(Player& player) {
    Home(player);
    // The experience is given while home is on screen, so that the picture shows home reacting to
    // it.
    GetData<DataPlayer>()->AddExp(40, "图集");
    player.Wait(0.6);
}

void EnergyBuff(Player& player) {
    Home(player);
    // Replaces the shop table with a single item whose LogicParam holds two numbers, 2 and 50,
    // parted by a semicolon.
    SetRows<CfgShopitem>("Id,ItemName,LogicID,LogicParam,Validity,BuffIntro\n9,能量饮料,1003,2;50,600,体力恢复更快");
    // The key, objectId and the row's Id must all be 9 for the buff to find its item. It starts
    // now, so its whole validity of 600 is still ahead.
    GetData<DataSeatoolShop>()->dic_seaToolItemInfo[9] = {.objectId = 9,
                                                          .startEffectTime = TimeUtil::GetNowUnixTimeSeconds()};
    // Energy is spent so that there is something for the buff to restore.
    EnergyManager::Instance()->CostEnergy(4);
    player.Wait(1.2);
    player.Tap("UIHome/BuffButton");
    player.Wait(0.4);
}

void Settings(Player& player) {
    Home(player);
    player.Tap("UIHome/BtnSetting");
    player.Wait(0.6);
}

void WareHouse(Player& player) {
    Home(player);
    // The goods go in once home is up and before the window opens, so the window lists them from
    // the start.
    Stock();
    player.Tap("UIHome/BtnWareHouse");
    player.Wait(0.6);
}

void WareHouseFruit(Player& player) {
    WareHouse(player);
    player.Tap("UIWareHouse/BtnFruit");
    player.Wait(0.3);
}

void Onshelf(Player& player) {
    Home(player);
    Stock();
    // The block is unlocked first, because the window opened next is for stall 2, which needs an
    // open block.
    GetData<DataExhibitionHall>()->UnlockNewMarketBlock(1001);
    UITools::OpenWindow<UIOnshelf>(2);
    player.Wait(0.6);
}

void OnshelfDetail(Player& player) {
    Onshelf(player);
    player.Tap("UIOnshelf/BtnCoinAdd");
    player.Wait(0.3);
}

/// The home's guide to the next beach, at its chapter button.
void ChapterGuide(Player& player) {
    // Home is awaited before the guide step, since the guide points at a button on it.
    AwaitHome(player);
    AwaitGuideStep(player);
    player.Wait(0.6);
}

}  // namespace

GALLERY_SHOT("UIHome", Home, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIHome_chapter_guide", ChapterGuide, {.prepareSave = [] {
                 // SaveAtLevel returns a function, and the second pair of parentheses runs it. The
                 // guide's record is set to 0 after that, so the save cannot write over it.
                 SaveAtLevel(1002)();
                 Preferences::SetInt(NameOf(NewbieGuideType::SecondLevel), 0);
             }});
GALLERY_SHOT("UIHome_early", Home, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIHome_locked", Home, {.prepareSave = SaveAtLevel(2004)});
GALLERY_SHOT("UITask", Task, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UITask_done", TaskDone, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIHome_level_up", LevelUp, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIHome_energy_buff", EnergyBuff, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UISetting", Settings, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIWareHouse", WareHouse, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIWareHouse_fruit", WareHouseFruit, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIOnshelf_detail", OnshelfDetail, {.prepareSave = SaveAtLevel(1004)});
GALLERY_SHOT("UIOnshelf", Onshelf, {.prepareSave = SaveAtLevel(1004)});

}  // namespace tide

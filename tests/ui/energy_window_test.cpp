/*
 * Plays the energy window's video button through its three outcomes: watched to the end, skipped,
 * and pressed during a guide. Each test notes the energy beforehand and compares it afterwards,
 * along with the tries left or the state of the button. The constants are set by hand only where
 * the cool-down and the limit have to be known; the other tests compare with whatever the game has
 * loaded.
 */
#include <gtest/gtest.h>

#include "data/config/constant_table.h"
#include "data/energy/data_energy.h"
#include "data/energy/energy_manager.h"
#include "data/save/data_manager.h"
#include "hub/home/ui_home.h"
#include "support/game.h"
#include "support/tables.h"
#include "support/videos.h"
#include "ui/energy/ui_gain_energy.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

TEST(EnergyWindow, AWatchedVideoPaysThenCoolsDownAndRunsOut) {
    Player player({.prepareSave = SaveAtLevel(1004)});
    StartGame(player);
    // Set once the game is running, which works because the constants' row is changed in place. A
    // video is now worth 10, and there are 2 tries with a cool-down of 20 between them.
    SetConstants("MaxChance,30\nAdChance,10\nAdChanceCD,20\nAdChanceLimit,2");
    const int before = EnergyManager::Instance()->GetEnergy();

    UITools::OpenWindow<UIGainEnergy>();
    player.TapWhenReady("BtnVideo");
    WatchVideo(player);
    EXPECT_EQ(EnergyManager::Instance()->GetEnergy(), before + 10);
    EXPECT_FALSE(player.IsShown("UIGainEnergy"));
    EXPECT_TRUE(player.Sees("体力+10"));

    UITools::OpenWindow<UIGainEnergy>();
    // One of the two tries is spent, so the button is disabled by the cool-down and not yet used
    // up.
    player.WaitFor("BtnVideoDisable");
    EXPECT_TRUE(player.Sees("1/2"));
    // Waits out the cool-down until the button can be tapped again, then spends the second and
    // last try.
    player.TapWhenReady("BtnVideo");
    WatchVideo(player);

    UITools::OpenWindow<UIGainEnergy>();
    player.WaitFor("BtnVideoDisableUseUp");
    // Longer than the cool-down of 20, so a button that merely cooled down would be back by now.
    player.Wait(25);
    EXPECT_FALSE(player.IsShown("UIGainEnergy/BtnVideo"));
    player.Tap("UIGainEnergy/BtnClose");
    EXPECT_FALSE(UITools::GetWindow<UIGainEnergy>());
}

TEST(EnergyWindow, ASkippedVideoPaysNothingAndCostsNoTry) {
    Player player({.prepareSave = SaveAtLevel(1004)});
    StartGame(player);
    const int before = EnergyManager::Instance()->GetEnergy();
    UITools::OpenWindow<UIGainEnergy>();
    player.TapWhenReady("BtnVideo");
    SkipVideo(player);
    EXPECT_EQ(EnergyManager::Instance()->GetEnergy(), before);
    // The full number of tries is left, so the skipped one was not counted.
    EXPECT_EQ(EnergyManager::Instance()->GetLeftVideoCount(), Constants().AdChanceLimit);
    // The window stays open and no cool-down has begun, unlike after a watched video.
    EXPECT_TRUE(player.IsShown("UIGainEnergy/BtnVideo"));
}

// A guide leaves the screen to its step, so the window gives the energy at once and no video interrupts it.
TEST(EnergyWindow, DuringAGuideTheVideoButtonGivesTheEnergyWithoutAVideo) {
    Player player({.prepareSave = SaveAtLevel(1004)});
    AwaitHome(player);
    // A guide that lets taps through to the window beneath.
    NewbieGuideManager::Instance()->Start2DNewbieGuide(
        NewbieGuideType::GoToLevel,
        {.target = UITools::GetWindow<UIHome>()->GetUIElement("GoChapterGuideArea"), .enableGraphicRaycaster = false});
    player.WaitUntil([] { return NewbieGuideManager::Instance()->IsDoingGuide(); }, "the guide");
    const int before = EnergyManager::Instance()->GetEnergy();

    UITools::OpenWindow<UIGainEnergy>();
    player.TapWhenReady("BtnVideo");
    // Leaves time for a video to come up, so that its absence below means something.
    player.Wait(0.3);
    EXPECT_FALSE(IsVideoPlaying());
    EXPECT_FALSE(UITools::GetWindow<UIGainEnergy>());
    EXPECT_EQ(EnergyManager::Instance()->GetEnergy(), before + Constants().AdChance);
    EXPECT_TRUE(player.Sees("体力+" + std::to_string(Constants().AdChance)));
    EXPECT_EQ(EnergyManager::Instance()->GetLeftVideoCount(), Constants().AdChanceLimit);
    // No time was noted either, so the gift starts no cool-down.
    EXPECT_EQ(GetData<DataEnergy>()->WatchVideoTime, DataEnergy::kNoTime);
}

}  // namespace

}  // namespace tide

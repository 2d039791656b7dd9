/*
 * Drives the digging minigame through taps and drags on the running game and checks what a player
 * sees, what the level is charged and which messages go out. A level is entered from a prepared
 * save, the buried object is tapped to open the dig window, and strokes across the cover open
 * cells. Message counters are created before the action they count, and their totals are compared
 * with the world's power and the share dug out. Two tests play freely; the other two reset a
 * guide's preference and follow its numbered steps to a finished pull.
 */
#include <gmock/gmock.h>

#include "data/config/level_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/render/camera.h"
#include "level/battle_event.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "minigames/dig/dig_game.h"
#include "minigames/dig/ui_dig_game.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/heard.h"
#include "support/player.h"
#include "support/videos.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr int kDigLevel = 2002;
constexpr int kPotatoPool = 20211;
constexpr int kSweetPotato = 1009034;

/// Level 2002 replayed on a later save; the sweet potato lies buried in its first room.
Ref<GameWorld> EnterDigLevel(Player& player) {
    // The level table is set before the transition because the transition itself only names the
    // procedure. Input has to wait until the mask is gone, which can be well after the procedure
    // has been reached.
    AwaitHome(player);
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(kDigLevel);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    player.WaitUntil([&] { return !player.IsShown("UIMain/Mask"); }, "the task list to settle", 60);
    return FsmManager::Instance()->GameWorld();
}

// Taps the find at a screen point and returns the game behind the window that opens. The result
// belongs to this opening, so a test that leaves and digs again has to call this again and not
// keep the old reference.
Ref<DigGame> OpenDig(Player& player, const Vec2& potato) {
    player.Tap(potato);
    player.WaitFor("UIDigGame/Back");
    player.Wait(1.1);  // the fade in
    return UITools::GetWindow<UIDigGame>()->Game();
}

// Turns shares of the screen into pixels, with y counted upwards from the bottom. On a screen of
// 1000 by 2000, Screen(0.5f, 0.4f) is the point 500, 800.
Vec2 Screen(float x, float y) {
    const Vec2 size = Camera::Main()->PixelSize();
    return {size.x * x, size.y * y};
}

/// A finger from the top edge straight down, and across the middle.
void Scratch(Player& player, float across) {
    // The stroke has to start at the top edge, since a covered cell opens only there or beside an
    // open one. Begun lower down on a fresh cover it would open nothing.
    player.Press(Screen(0.5f, 0.995f));
    player.MoveTo(Screen(0.5f, 0.4f), 0.6);
    player.MoveTo(Screen(across, 0.4f), 0.4);
    player.Release();
}

TEST(DigJourney, ScratchGoBackComeBackToTheSameCoverThenPullTheFindOut) {
    Player player({.prepareSave = SaveAtLevel(2003)});
    const Ref<GameWorld> world = EnterDigLevel(player);
    const Ref<EntityPickupObject> potato = world->GetSceneObjByEventPoolID(kPotatoPool);
    ASSERT_TRUE(potato);
    const Vec2 onScreen = Vec2(Camera::Main()->WorldToScreen(potato->Root()->Position() + Vec3(0, 0.05f, 0)));
    // The counters are made before the dig opens, so that a message sent by the opening itself
    // would show up in them as well.
    const Heard<BattleEvent::Dig2BattlePowerChange> strokes;
    const Heard<BattleEvent::ActionBossEvent> results;
    const Heard<BattleEvent::ActionExitEvent> exits;
    const Heard<BattleEvent::Action2BattlePickupOver> picks;

    Ref<DigGame> game = OpenDig(player, onScreen);
    EXPECT_FALSE(player.IsShown("UIMain/BtnExit")) << "the HUD makes way";
    EXPECT_TRUE(player.IsShown("UIDigGame/DragGrey")) << "nothing to pull yet";
    // A covered cell away from the top with nothing open beside it stays covered.
    player.Tap(Screen(0.5f, 0.5f));
    EXPECT_EQ(strokes.Count(), 0);

    const int power = world->Power;
    Scratch(player, 0.3f);
    player.Step(2);
    EXPECT_GT(strokes.Count(), 3);
    // Two points of power go for each cell: ten strokes heard must have lowered the power by
    // exactly 20. A cell charged twice or a charge without a message breaks the equation.
    EXPECT_EQ(world->Power, power - strokes.Count() * 2) << "each open cell is charged once";
    const float percent = game->Percent();
    EXPECT_GT(percent, 0);
    EXPECT_TRUE(player.IsShown("UIDigGame/Drag"));
    EXPECT_EQ(player.TextOf("UIDigGame/Percent"), std::to_string(ToInt(percent * 100)) + "%");
    const int charged = strokes.Count();
    Scratch(player, 0.3f);  // over open cells again
    EXPECT_EQ(strokes.Count(), charged) << "an open cell costs nothing";

    player.Tap("UIDigGame/Back");
    // Leaving by the back button is confirmed in a dialog. It then counts as an exit and not as a
    // result, which is why the results are still at zero below.
    player.TapWhenReady("BtnDlgOK");
    player.WaitUntil([&] { return exits.Count() == 1; }, "the way back");
    EXPECT_EQ(results.Count(), 0);
    player.WaitUntil([&] { return player.IsShown("UIMain/BtnExit"); }, "the HUD to return");
    EXPECT_FALSE(player.IsShown("UIDigGame/Back"));

    player.Wait(0.5);
    // The window is opened a second time, so the game is fetched anew before its share is compared
    // with the one noted before leaving.
    game = OpenDig(player, onScreen);
    EXPECT_FLOAT_EQ(game->Percent(), percent) << "the same cover, dug as far as before";
    // Row by row from the open column, until it is all out.
    for (float y = 0.9f; y > 0.08f && game->Percent() < 1; y -= 0.05f) {
        // Every row is reached from the top through the middle column, so the finger arrives over
        // open cells and the row opens outwards from there.
        player.Press(Screen(0.5f, 0.995f));
        player.MoveTo(Screen(0.5f, y), 0.5);
        player.MoveTo(Screen(0.04f, y), 0.4);
        // The way back is twice as long as the way to the left, 0.92 of the width against 0.46,
        // and gets twice the time, so the finger keeps its speed.
        player.MoveTo(Screen(0.96f, y), 0.8);
        player.Release();
    }
    ASSERT_FLOAT_EQ(game->Percent(), 1);
    EXPECT_EQ(player.TextOf("UIDigGame/Percent"), "100%");
    player.Tap("UIDigGame/Drag");  // all dug out: no question
    player.Tap("UIDigGame/Drag");  // a second press while it fades out
    // The first of its kind is described, and the pick-up waits for that to be read.
    player.TapWhenReady("UIObjectDescription/OK");
    player.WaitUntil([&] { return picks.Count() == 1; }, "the pick-up to end", 20);
    ASSERT_EQ(results.Count(), 1) << "one result, however often it was pressed";
    EXPECT_TRUE(results.Last().IsSuccess);
    // The one exit is still the one from the back button earlier; the successful pull has added
    // none.
    EXPECT_EQ(exits.Count(), 1);
    EXPECT_TRUE(std::ranges::any_of(world->GetPickItemInfos(),
                                    [](const PackItemInfo& find) { return find.ObjectId == kSweetPotato; }));
    EXPECT_EQ(world->GetContinueDigNum(), 0) << "the level forgets a finished dig";
    player.WaitUntil([&] { return player.IsShown("UIMain/BtnExit"); }, "the HUD to return");
}

TEST(DigJourney, OutOfPowerTheDialogOpensAndItsVideoLetsTheDigGoOn) {
    Player player({.prepareSave = SaveAtLevel(2003)});
    const Ref<GameWorld> world = EnterDigLevel(player);
    const Ref<EntityPickupObject> potato = world->GetSceneObjByEventPoolID(kPotatoPool);
    const Vec2 onScreen = Vec2(Camera::Main()->WorldToScreen(potato->Root()->Position() + Vec3(0, 0.05f, 0)));
    const Heard<BattleEvent::Dig2BattlePowerChange> strokes;
    const Ref<DigGame> game = OpenDig(player, onScreen);

    // Each cell costs 2, so the power goes 4, 2, 0 and the third cell of the stroke finds nothing
    // left to pay with. The value is set after the window is open, right before the stroke.
    world->Power = 4;  // two cells' worth
    Scratch(player, 0.3f);
    player.Step(2);
    EXPECT_EQ(strokes.Count(), 2);
    EXPECT_LE(world->Power, 0);
    player.WaitFor("BtnPowerOK");
    player.Tap("BtnPowerOK");
    WatchVideo(player);
    player.Step(2);
    EXPECT_EQ(world->Power, world->TabLevel->PowerNum);
    // The bar holds a number of its own beside the world's, so both are checked after the video.
    EXPECT_EQ(UITools::GetWindow<UIDigGame>()->m_powerBar.power, world->TabLevel->PowerNum) << "the bar refills";
    EXPECT_FALSE(player.IsShown("BtnPowerOK"));
    // This stroke turns to the other side, and any stroke beyond the first two proves that the
    // refilled power is accepted by the same open dig.
    Scratch(player, 0.7f);
    EXPECT_GT(strokes.Count(), 2) << "digging goes on";
    EXPECT_TRUE(player.IsShown("UIDigGame/Back"));
}

TEST(DigJourney, TheDigGuideWalksThroughDiggingThePercentAndThePull) {
    Player player({.prepareSave = [] {
        // The save is prepared first and the preference written after it, so nothing the save
        // writes can override the zero that makes the guide run.
        SaveAtLevel(2002)();
        Preferences::SetInt(NameOf(NewbieGuideType::DigGame), 0);
    }});
    AwaitHome(player);
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(2001);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    player.WaitUntil([&] { return !player.IsShown("UIMain/Mask"); }, "the task list to settle", 60);
    player.TapWhenReady("UIMain/BtnRight");
    const Heard<BattleEvent::ActionBossEvent> results;
    EXPECT_EQ(FollowGuideStep(player), 11401);
    EXPECT_EQ(FollowGuideStep(player), 11402);
    const Ref<DigGame> game = UITools::GetWindow<UIDigGame>()->Game();
    // This step is awaited and not followed: the strokes in the loop below are what completes it.
    ASSERT_EQ(AwaitGuideStep(player), 11403);
    // The conditions are read in this order for a reason. Whether the guide still runs is asked
    // before its step is awaited, since a guide that has ended would show no further step. Step
    // 11405 ends the digging, and a step between 11403 and 11405 simply lets the loop go on.
    for (float y = 0.9f; y > 0.08f && NewbieGuideManager::Instance()->IsDoingMyGuide(NewbieGuideType::DigGame) &&
                         AwaitGuideStep(player) != 11405;
         y -= 0.05f) {
        player.Press(Screen(0.5f, 0.995f));
        player.MoveTo(Screen(0.5f, y), 0.5);
        player.MoveTo(Screen(0.04f, y), 0.4);
        player.MoveTo(Screen(0.96f, y), 0.8);
        player.Release();
        // Two frames let the guide take notice of the new share before the loop condition asks for
        // its step.
        player.Step(2);
    }
    // The guide moves on before everything need be dug out, so only a lower bound on the share is
    // certain here.
    EXPECT_GT(game->Percent(), 0.8f);
    EXPECT_EQ(FollowGuideStep(player), 11405);
    EXPECT_EQ(FollowGuideStep(player), 11406);
    EXPECT_EQ(FollowGuideStep(player), 11407);
    player.WaitUntil([&] { return results.Count() == 1; }, "the pull");
    EXPECT_TRUE(results.Last().IsSuccess) << "the guide's pull always succeeds";
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::DigGame));
}

TEST(DigJourney, TheExhibitDigGuideSaysItsWordAndTheExhibitComesOutWhole) {
    Player player({.prepareSave = [] {
        SaveAtLevel(2004)();
        Preferences::SetInt(NameOf(NewbieGuideType::DigExhibits), 0);
    }});
    AwaitHome(player);
    GetData<DataRuntime>()->CurrLevelTable = &CfgLevel::Get(2003);
    FsmManager::Instance()->Transition(Procedure::kTown);
    AwaitProcedure(player, Procedure::kTown);
    const Heard<BattleEvent::ActionBossEvent> results;
    EXPECT_EQ(FollowGuideStep(player), 11701);
    EXPECT_EQ(FollowGuideStep(player), 11702);
    // The dig was opened by the guide step and not by OpenDig, so the fade in has to be waited for
    // here.
    player.Wait(1.2);
    const Ref<DigGame> game = UITools::GetWindow<UIDigGame>()->Game();
    Scratch(player, 0.3f);
    // The share must lie strictly between 0 and 1. At 1 the pull would succeed for any find and
    // would show nothing about exhibits.
    ASSERT_GT(game->Percent(), 0);
    ASSERT_LT(game->Percent(), 1);
    player.Tap("UIDigGame/Drag");
    // With part of the cover left the pull asks first; the question is skipped only when all is
    // dug out.
    player.TapWhenReady("ContentYes");
    player.WaitUntil([&] { return results.Count() == 1; }, "the pull");
    EXPECT_TRUE(results.Last().IsSuccess) << "an exhibit comes out whole at any share";
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::DigExhibits));
}

}  // namespace
}  // namespace tide

/*
 * Boots the whole game with a simulated player and follows it from the launch screen into play.
 * Each Player is one installation with its own save: its hooks prepare that save or set service
 * faults before the start, and Restart boots the same installation again. The tests cover new,
 * returning and damaged saves, a login, an SDK and web services that fail, and what must be on the
 * screen on the way.
 */
#include <utility>

#include <gmock/gmock.h>

#include "app/boot_steps.h"
#include "app/game_launcher.h"
#include "data/config/object_tables.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas_space.h"
#include "engine/particles/particles.h"
#include "engine/scene/scene.h"
#include "level/bag/bag_manager.h"
#include "level/performance/script_object_manager.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "standin/stand_in.h"
#include "support/game.h"
#include "support/log_watch.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

using StandIn::Fault;
using StandIn::Service;

// Reads the value the launch bar is heading for, from 0 to 1 when full. The Launcher node must be
// in the scene.
float Progress() {
    return Scene::FindNode("Launcher")->Get<GameLauncher>()->TargetNum;
}

TEST(Boot, ANewPlayerPassesTheLaunchScreenIntoTheFirstLevel) {
    // A preference from before the first start, which must be gone once the new player is in the
    // game.
    Player player({.prepareSave = [] { Preferences::SetInt("left over", 1); }});
    player.Wait(0.5);
    EXPECT_TRUE(player.IsShown("Splash"));
    EXPECT_EQ(Progress(), 0);

    player.TapWhenReady("AgeIcon");
    player.WaitFor("AgeWindow");
    EXPECT_TRUE(player.Sees("8周岁"));
    EXPECT_TRUE(player.Sees("版本号：" + std::string(System::Version())));
    player.TapWhenReady("AgeClose");
    EXPECT_FALSE(player.IsShown("AgeWindow"));

    player.WaitFor("UILoading");
    EXPECT_EQ(player.TextOf("Percent"), "100%");
    StartGame(player);
    EXPECT_TRUE(FsmManager::Instance()->IsInBattle());
    EXPECT_FALSE(Scene::FindWithTag("PatchTag"));
    EXPECT_TRUE(Hears("ShellBeach"));
    EXPECT_FALSE(Preferences::Has("left over"));

    const std::string events = Files::Read(player.SaveFolder() / StandIn::kAnalyticsFile).value();
    // Each of the seven steps must have been reported. The comma after the number keeps step 1
    // from being found in a 10.
    for (int step = 1; step <= 7; ++step)
        EXPECT_THAT(events, testing::HasSubstr(fmt::format(R"(marlow_game_init {{"initid":{},)", step)));
}

TEST(Boot, AReturningPlayerKeepsTheSaveAndGoesHome) {
    Player player({.prepareSave = SaveAtLevel(1004)});
    StartGame(player);
    GetData<DataPlayer>()->AddCoins(77, "");
    // Read after the coins are added, so the comparison after the restart covers the addition as
    // well as the prepared save.
    const std::int64_t coins = GetData<DataPlayer>()->Coins;
    player.Restart();
    StartGame(player);
    EXPECT_TRUE(FsmManager::Instance()->IsInHome());
    EXPECT_TRUE(UITools::GetWindow("UIHome"));
    EXPECT_EQ(GetData<DataPlayer>()->Coins, coins);
}

TEST(Boot, LoadsEveryPerformanceThatAnObjectNames) {
    Player player;
    StartGame(player);
    for (const CfgObjectTable& object : CfgObject::Rows()) {
        // Checks both ways at once: a named performance must load, and an empty name must give
        // none.
        EXPECT_EQ(bool(ScriptObjectManager::Instance()->GetPerformance(object.Performance)),
                  !object.Performance.empty())
            << object.Performance;
    }
}

TEST(Boot, EveryChangeOfProcedureEndsItsLoadingCoverAlsoFromHomeToHome) {
    Player player({.prepareSave = SaveAtLevel(1004)});
    StartGame(player);
    // The player is already at home, so the first entry goes from home to home; the last one comes
    // back from the bag.
    for (const std::string_view procedure : {Procedure::kMain, Procedure::kTown, Procedure::kPack, Procedure::kMain}) {
        // The bag needs something to show, so two of one object are put in the list before it
        // opens.
        if (procedure == Procedure::kPack) BagManager::GetObjectList().finds = {{1008014, 2}};
        FsmManager::Instance()->Transition(procedure);
        // The cover must be there straight after the request, before a single frame has run.
        EXPECT_TRUE(UITools::GetWindow("UILoading")->IsCreate());
        AwaitProcedure(player, procedure);
        EXPECT_EQ(bool(UITools::GetWindow("UIHome")), procedure == Procedure::kMain);
        EXPECT_EQ(bool(UITools::GetWindow("UIBag")), procedure == Procedure::kPack);
    }
    // The finds put in for the bag must not outlast the visit.
    EXPECT_TRUE(BagManager::GetObjectList().finds.empty());

    // Asked for again while the first scene is on its way, the cover ends in the second.
    FsmManager::Instance()->Transition(Procedure::kTown);
    player.Wait(0.54);
    FsmManager::Instance()->Transition(Procedure::kMain);
    AwaitProcedure(player, Procedure::kMain);
    // The scene is checked besides the procedure, since the town was asked for first and its scene
    // could still arrive last.
    EXPECT_EQ(Scene::Main().Name(), "Main");
}

TEST(Boot, AFailedLoginCanBeTriedAgain) {
    Player player({.beforeStart = [] { StandIn::SetFault(Service::Login, Fault::Fail); }});
    player.WaitFor("LoginFail");
    EXPECT_FALSE(player.IsShown("Percent"));
    player.Tap("Retry");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("登录失败，请重新登录"));
    // One error comes from the login at the start and one from the first retry, which failed too.
    EXPECT_EQ(TakeErrors("Login failed"), 2);

    StandIn::SetFault(Service::Login, Fault::None);
    player.Tap("Retry");
    StartGame(player);
}

TEST(Boot, AnSdkThatNeverAnswersOffersToQuitAfterAMinute) {
    // A start that failed is not tried again: the wait is the same as for one that never ends.
    for (const Fault fault : {Fault::Hang, Fault::Fail}) {
        SCOPED_TRACE(static_cast<int>(fault));
        bool firstStart = true;
        Player player({.beforeStart = [&] {
            // The hook can run again at the restart. The exchange gives true once and false from
            // then on, so the fault is set for the first start alone.
            if (std::exchange(firstStart, false)) StandIn::SetFault(Service::SdkStart, fault);
        }});
        // The minute counts from when the start of play begins to wait, once the launch screen's bar is full.
        player.WaitUntil(
            [] { return FsmManager::Exists() && FsmManager::Instance()->CurrentNodeName() == Procedure::kInit; });
        // Nothing may show after 59 seconds, and the window has 2 more to appear, which puts it
        // between 59 and 61.
        player.Wait(59);
        EXPECT_FALSE(player.IsShown("@Disconnected"));
        player.WaitFor("@Disconnected", 2);
        // The window must wait for the tap: ten seconds later the game has neither gone on nor
        // asked to quit.
        player.Wait(10);
        EXPECT_EQ(FsmManager::Instance()->CurrentNodeName(), Procedure::kInit);
        EXPECT_FALSE(System::QuitRequested());
        player.Tap("@Disconnected");
        EXPECT_TRUE(System::QuitRequested());

        // Started again, with the SDK answering, it goes on as ever.
        player.Restart();
        StartGame(player);
    }
}

TEST(Boot, TheGameStartsWithEveryWebServiceDown) {
    for (const Fault fault : {Fault::Fail, Fault::Hang, Fault::Nonsense}) {
        Player player({.prepareSave = SaveAtLevel(2003), .beforeStart = [fault] {
                           for (const Service service :
                                {Service::Time, Service::GameService, Service::RemoteTexts, Service::Environment})
                               StandIn::SetFault(service, fault);
                       }});
        StartGame(player);
        // Play goes on for a while after the start, so that a request still hanging at that time
        // gets the chance to do harm.
        player.Wait(35);
        // Without the server's time the home's sign-in button cannot know the day, and its record says so.
        TakeErrors("服务器时间错误");
    }
}

TEST(Boot, APressShowsTheTouchEffectThere) {
    Player player;
    StartGame(player);
    const Vec2 point(130, 700);
    player.Tap(point);
    player.Step(3);
    const Ref<Node> cursor = player.Find("UICursor/Cursor");
    // Less than a pixel of difference is allowed, as the position has been through the canvas
    // scale.
    EXPECT_LT(glm::distance(ScreenPosition(*cursor), point), 1);
    // A cursor in the right place is not enough; its particles must have been emitted as well.
    EXPECT_GT(cursor->GetInTree<Particles>()->Count(), 0);
}

TEST(Boot, TheConsoleButtonShowsOnlyForDevelopersAndOnlyOnceLoaded) {
    for (const bool developer : {false, true}) {
        Player player({.developerMode = developer});
        // Steps frame by frame, so that a button shown for even one frame during loading is
        // caught, for developers too.
        while (Progress() < 1) {
            ASSERT_FALSE(player.IsShown(Target::Caption("X")));
            player.Step();
        }
        player.Step(2);
        EXPECT_EQ(player.IsShown(Target::Caption("X")), developer);
    }
}

TEST(Boot, ThePlayerIsToldOfADamagedSave) {
    Player player;
    // The junk is written by the hook given to Restart, in place of the save that the first run
    // left.
    player.Restart({}, [&] { Files::Write(player.SaveFolder() / "preferences.db", std::string(5000, 'x')); });
    StartGame(player);
    EXPECT_TRUE(player.Sees("存档损坏了"));
    TakeErrors("preferences.db");
}

}  // namespace

}  // namespace tide

/*
 * Plays the newbie guides for the first hire and for posting a worker, step by step, on a save in
 * which those guides are still undone. The helper prepares that save; a test then alternates
 * between awaiting the step on show and following it, and closes the award windows itself in
 * between. The first test runs both guides in one go, the second stops between them and restarts
 * the game at a higher level.
 */
#include <gmock/gmock.h>

#include "data/config/constant_table.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_type.h"
#include "ui/ui_tools.h"
#include "workers/data_worker.h"
#include "workers/worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

constexpr int kGuideWorker = 1001;

// Returns the preparation instead of running it, so the level is captured by value and outlives
// this call. SaveAtLevel comes first because the lines after it remove and overwrite entries of
// the save it makes. Block 1001 is left unlocked with three stalls, which gives the guide a place
// to post the peddler.
std::function<void()> BeforeTheFirstHire(int levelId = 3006) {
    return [levelId] {
        SaveAtLevel(levelId)();
        for (const NewbieGuideType type :
             {NewbieGuideType::Hire, NewbieGuideType::ManagerWorker, NewbieGuideType::SuccessPlaceWorker}) {
            Preferences::Remove(NameOf(type));
        }
        Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                               R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1}})");
    };
}

TEST(StaffGuide, TheFirstHireTrainsThePeddlerAndPostsItOnTheFirstBlock) {
    Player player({.prepareSave = BeforeTheFirstHire()});
    AwaitHome(player);
    ASSERT_EQ(AwaitGuideStep(player), 12001);
    EXPECT_EQ(FollowGuideStep(player), 12001);
    ASSERT_EQ(AwaitGuideStep(player), 12002);
    EXPECT_EQ(FollowGuideStep(player), 12002);
    // The scripted draw: the guide's peddler and two fragments.
    player.WaitFor("UIWorkerAward/BtnClose");
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("UIWorkerAward/TxtName"), "阿螺");
    ASSERT_TRUE(GetData<DataWorker>()->GetWorker(kGuideWorker));
    player.Tap("UIWorkerAward/BtnClose");
    player.Wait(1.2);
    player.Tap("UIHireResult/BtnClose");
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::Hire));

    // The steps must come in exactly this order. The assertion ends the test at the first wrong
    // one, and the trace names it.
    for (const int step : {12101, 12102, 12103, 12104, 12105, 12106, 12107, 12108, 12109, 12110}) {
        SCOPED_TRACE(step);
        ASSERT_EQ(AwaitGuideStep(player), step);
        EXPECT_EQ(FollowGuideStep(player), step);
    }
    player.Wait(0.5);
    const Ref<Worker> posted = WorkerManager::Instance()->GetWorkerByBlockID(1001);
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->WorkerID, kGuideWorker);
    // A new worker has level 1 and no experience, a sum of 1. Adding the two catches a gain that
    // stays below the next level as well as one that lands exactly on it with nothing left over.
    EXPECT_GT(posted->Exp + posted->Level, 1) << "the guide's item was spent on it";
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::ManagerWorker));
    EXPECT_EQ(FollowGuideStep(player), 9901);
    EXPECT_FALSE(UITools::GetWindow("UIWorkerList"));
    EXPECT_FALSE(UITools::GetWindow("UIWorkerDetail"));
}

// The market of talents opens a level before the roster: the first hire is made at once, its training when the roster
// opens.
TEST(StaffGuide, TheRosterGuideWaitsForTheRosterToOpen) {
    Player player({.prepareSave = BeforeTheFirstHire(2007)});
    AwaitHome(player);
    EXPECT_TRUE(player.IsShown("UIHome/BtnRecuritment"));
    EXPECT_FALSE(player.IsShown("UIHome/BtnWorker"));
    FollowGuide(player, NewbieGuideType::Hire);
    player.WaitFor("UIWorkerAward/BtnClose");
    player.Wait(0.5);
    player.Tap("UIWorkerAward/BtnClose");
    player.Wait(1.2);
    player.Tap("UIHireResult/BtnClose");
    // Gives a following guide ample time to start, so that finding none running means something.
    player.Wait(3);
    EXPECT_FALSE(NewbieGuideManager::Instance()->IsDoingGuide());
    EXPECT_FALSE(player.IsShown("UIHome/BtnWorker"));

    // The next level reached, as a save that has played it.
    Preferences::SetString("STORAGE_DATA_LEVEL", R"({"ChapterId":2,"LevelId":2008})");
    // The level is written before the restart because the new run reads it from the save. The
    // finished hire is kept too, so the guide resumes at 12101 and not at 12001.
    player.Restart();
    AwaitHome(player);
    EXPECT_TRUE(player.IsShown("UIHome/BtnWorker"));
    EXPECT_EQ(AwaitGuideStep(player), 12101);
}

}  // namespace
}  // namespace tide

/*
 * Drives the roster from the home screen as a player would, with taps, holds and waits, and
 * compares what the windows show with the items and workers in the data classes. The fixture
 * starts a game on a prepared save and waits for home, so a test body begins there. Two tests then
 * grant items or a worker straight through the data classes before they open the roster. The short
 * waits let windows and refreshes settle before anything is read.
 */
#include <gmock/gmock.h>

#include "data/config/worker_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "support/game.h"
#include "workers/data_worker.h"
#include "workers/list/ui_worker_list.h"
#include "workers/worker.h"

namespace tide {
namespace {

constexpr int kTaozi = 1004;
constexpr int kTaoziFragment = 3004;
constexpr int kApprenticeNotes = 2001;

struct RosterJourney : testing::Test {
    RosterJourney() : player(PlayerOptions{.prepareSave = SaveAtLevel(3006)}) { AwaitHome(player); }

    Ref<DataPlayer> Me() const { return GetData<DataPlayer>(); }
    // Looked up anew at each call, so a test sees the worker as the latest tap left it.
    Ref<Worker> Taozi() const { return GetData<DataWorker>()->GetWorker(kTaozi); }

    // Call it from home. The first cell holds places 0 to 2 of the list, and the suffix 1 in names
    // such as Hire1 stands for place 0.
    void OpenRoster() {
        player.Tap("UIHome/BtnWorker");
        player.WaitFor("UIWorkerList/Cell 0 to 2");
        player.Wait(0.5);
    }

    Player player;
};

TEST_F(RosterJourney, EnoughFragmentsPutAWorkerOnTopAndItsTapRecruitsIt) {
    // Ten is exactly the number this worker needs, so the smallest sufficient amount is what gets
    // tested.
    Me()->AddItem(kTaoziFragment, 10);
    OpenRoster();
    EXPECT_EQ(player.TextOf("UIWorkerList/Cell 0 to 2/Name1"), "桃子");
    EXPECT_EQ(player.TextOf("UIWorkerList/Cell 0 to 2/FragmentText1"), "10/10");
    player.Tap("UIWorkerList/Cell 0 to 2/Hire1");
    player.Wait(0.6);
    EXPECT_EQ(player.TextOf("UIWorkerAward/TxtName"), "桃子");
    ASSERT_TRUE(Taozi());
    // Recruiting spends no fragments.
    EXPECT_EQ(Me()->GetItem(kTaoziFragment), 10);
    player.Tap("UIWorkerAward/BtnClose");
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("UIWorkerList/Cell 0 to 2/Name1"), "桃子");
    EXPECT_EQ(player.TextOf("UIWorkerList/Cell 0 to 2/Level1"), "Lv.1");
    EXPECT_FALSE(player.IsShown("UIWorkerList/Cell 0 to 2/Hire1"));
}

TEST_F(RosterJourney, HoldingAnItemLevelsAPeddlerAndItsSkillIsRaisedWithFragments) {
    GetData<DataWorker>()->ObtainWork(kTaozi);
    // A note is worth 50 experience, so three give 150. Five fragments are just enough for the
    // first raise of the skill, so both stocks end at zero.
    Me()->AddItem(kApprenticeNotes, 3);
    Me()->AddItem(kTaoziFragment, 5);
    player.Wait(0.5);
    EXPECT_TRUE(player.IsShown("UIHome/TfLevelUp"));
    OpenRoster();
    EXPECT_TRUE(player.IsShown("UIWorkerList/TfPeddlerLevelUp"));
    player.Tap("UIWorkerList/Cell 0 to 2/Click1");
    player.WaitFor("UIWorkerDetail/ExpButton1");
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("UIWorkerDetail/TxtName"), "桃子");
    EXPECT_EQ(player.TextOf("UIWorkerDetail/TxtLevel"), "Lv.1");
    EXPECT_TRUE(player.IsShown("UIWorkerDetail/TfLevelUp"));

    // A hold goes on feeding notes one after another, and 1.2 seconds are enough for all three.
    player.Hold("UIWorkerDetail/ExpButton1", 1.2);
    player.Wait(0.3);
    EXPECT_EQ(Me()->GetItem(kApprenticeNotes), 0);
    // 150 experience: 50 to level 2, 95 to level 3, and 5 towards level 4.
    EXPECT_EQ(Taozi()->Level, 3);
    EXPECT_EQ(Taozi()->Exp, 5);
    EXPECT_EQ(player.TextOf("UIWorkerDetail/TxtLevel"), "Lv.3");
    EXPECT_EQ(player.TextOf("UIWorkerDetail/ExpNum1"), "0");
    EXPECT_EQ(player.TextOf("UIWorkerDetail/TxtExpProcess"), "5/150");

    player.Tap("UIWorkerDetail/BtnSkill");
    EXPECT_EQ(player.TextOf("UIWorkerDetail/TxtFragmentProcess"), "5/5");
    player.Tap("UIWorkerDetail/BtnGo");
    player.Wait(0.3);
    EXPECT_EQ(Taozi()->SkillLevel, 2);
    EXPECT_EQ(Me()->GetItem(kTaoziFragment), 0);
    EXPECT_EQ(player.TextOf("UIWorkerDetail/TxtSkillLevelConfirm"), "前往获取");
    EXPECT_TRUE(player.IsShown("UIWorkerDetail/ImgStar2"));

    player.Tap("UIWorkerDetail/BtnClose");
    player.Wait(0.3);
    // With notes and fragments used up nothing can be raised, so the badges must go out on both
    // screens without either being reopened.
    EXPECT_FALSE(player.IsShown("UIWorkerList/TfPeddlerLevelUp"));
    EXPECT_FALSE(player.IsShown("UIHome/TfLevelUp"));
}

TEST_F(RosterJourney, TheArrowsStepThroughTheTab) {
    OpenRoster();
    // Taking the expected order from the list's own sorting keeps the test independent of the
    // rows' order. Place 0 is tapped, hence no left arrow, and one step right must lead to
    // order[1].
    const std::vector<int> order = UIWorkerList::SortedWorkers(true);
    player.Tap("UIWorkerList/Cell 0 to 2/Click1");
    player.WaitFor("UIWorkerDetail/BtnRight");
    player.Wait(0.4);
    EXPECT_FALSE(player.IsShown("UIWorkerDetail/BtnLeft"));
    player.Tap("UIWorkerDetail/BtnRight");
    EXPECT_EQ(player.TextOf("UIWorkerDetail/TxtName"), CfgWorker::Get(order[1]).WorkerName);
    EXPECT_TRUE(player.IsShown("UIWorkerDetail/BtnLeft"));
    // A worker not owned shows its first-level values on both sides.
    EXPECT_FALSE(player.IsShown("UIWorkerDetail/BtnArrange"));
    EXPECT_TRUE(player.IsShown("UIWorkerDetail/TfUnHire"));
}

}  // namespace
}  // namespace tide

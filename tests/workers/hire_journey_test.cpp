/*
 * Plays hiring through its window, from the home button to the result cards, and compares counters
 * and texts with the stored draws, items and workers. OpenHire brings up the window and WatchCards
 * clears the worker presentations that would hold back the following cards; only then can the
 * result window be closed and the next draw made. Tests that need a certain outcome replace the
 * lottery table or a constant before opening the window, and the others check what holds for any
 * cards. The last test checks the countdown text by itself.
 */
#include <gmock/gmock.h>

#include "data/config/worker_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/text/text.h"
#include "platform/format.h"
#include "support/game.h"
#include "support/heard.h"
#include "support/tables.h"
#include "workers/data_worker.h"
#include "workers/hire/data_hire.h"
#include "workers/hire/ui_hire.h"

namespace tide {
namespace {

constexpr int kAluo = 1001;
constexpr int kAluoCard = 4001;

struct HireJourney : testing::Test {
    HireJourney() : player(PlayerOptions{.prepareSave = SaveAtLevel(3006)}) { AwaitHome(player); }

    void OpenHire() {
        player.Tap("UIHome/BtnRecuritment");
        player.WaitFor("UIHire/BtnFreeHire");
        player.Wait(0.5);
    }
    /// Closes each worker's presentation as it comes, until the cards are all out.
    int WatchCards() {
        int presentations = 0;
        for (int i = 0; i < 12; ++i) {
            player.Wait(0.3);
            if (player.CanTap("UIWorkerAward/BtnClose")) {
                player.Tap("UIWorkerAward/BtnClose");
                ++presentations;
            }
        }
        return presentations;
    }

    Player player;
};

TEST_F(HireJourney, AFreeDrawShowsThreeCardsCountsDownAndThenOnlyTips) {
    const Ref<DataPlayer> me = GetData<DataPlayer>();
    // The fragments are items 3001 to 3020. Their sum is taken before the draw, since the cards
    // are random and any of the twenty may grow.
    const int fragmentsBefore = [&] {
        int sum = 0;
        for (int id = 3001; id <= 3020; ++id) sum += me->GetItem(id);
        return sum;
    }();
    OpenHire();
    EXPECT_EQ(player.TextOf("UIHire/TxtFreeRemain"), "今日剩余3/3");
    EXPECT_TRUE(player.IsShown("UIHire/freeRed"));

    player.Tap("UIHire/BtnFreeHire");
    WatchCards();
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(player.IsShown(Format("UIHireResult/LotteryAward{0}", i))) << i;
    // Each card is a fragment or a worker, and every one of them landed.
    int fragmentsAfter = 0;
    for (int id = 3001; id <= 3020; ++id) fragmentsAfter += me->GetItem(id);
    // Either outcome counts, as a card for a new worker adds to the workers and not to the
    // fragments.
    EXPECT_TRUE(fragmentsAfter > fragmentsBefore || !GetData<DataWorker>()->GetObtainedWokers().empty());

    player.Tap("UIHireResult/BtnClose");
    player.Wait(1.1);
    // The cool-down is ten minutes and has just begun. Only the hour and minute part is compared,
    // so the exact second does not matter.
    EXPECT_EQ(player.TextOf("UIHire/TxtFreeRemain").substr(0, 6), "00:09:");
    EXPECT_FALSE(player.IsShown("UIHire/freeRed"));
    player.Tap("UIHire/BtnFreeHire");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("免费招募还在冷却中"));
    // A refused draw shows its tip and must not bring the result window back.
    EXPECT_FALSE(player.IsShown("UIHireResult/LotteryAward1"));
}

TEST_F(HireJourney, AWorkerCardWaitsForItsPresentationAndADrawnAgainWorkerIsDecomposed) {
    // With a single row in the free pool all three cards are the same worker. The first hires him,
    // and the second and third must be broken up into fragments.
    SetRows<CfgLottery>(Format("Id,LotteryType,ItemType,ItemNum,Weights,FloorsWeights\n1,1,{0},1,1,0", kAluoCard));
    OpenHire();
    player.Tap("UIHire/BtnFreeHire");
    player.Wait(0.6);
    // The first card is a new worker: its presentation holds the next card back.
    ASSERT_TRUE(player.IsShown("UIWorkerAward/BtnClose"));
    EXPECT_EQ(player.TextOf("UIWorkerAward/TxtName"), "阿螺");
    EXPECT_FALSE(player.IsShown("UIWorkerAward/TxtDismiss"));
    // Two seconds are far more than a card needs to appear, so the second one is waiting for the
    // presentation. The worker himself is already hired by then, before his presentation is
    // closed.
    player.Wait(2);
    EXPECT_FALSE(player.IsShown("UIHireResult/LotteryAward2"));
    EXPECT_TRUE(GetData<DataWorker>()->GetWorker(kAluo));

    player.Tap("UIWorkerAward/BtnClose");
    player.Wait(0.6);
    EXPECT_TRUE(player.IsShown("UIHireResult/LotteryAward2"));
    ASSERT_TRUE(player.IsShown("UIWorkerAward/TxtDismiss"));
    EXPECT_EQ(player.TextOf("UIWorkerAward/TxtDismiss"), "该员工已聘用，现分解为阿螺的碎片*4");

    player.Tap("UIWorkerAward/BtnClose");
    player.Wait(0.6);
    EXPECT_TRUE(player.IsShown("UIHireResult/LotteryAward3"));
    // The third card has its own presentation, which must be closed before the result window's
    // button can be reached.
    player.Tap("UIWorkerAward/BtnClose");
    player.Wait(0.5);
    player.Tap("UIHireResult/BtnClose");
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("UIHireResult"));
    EXPECT_TRUE(player.CanTap("UIHire/BtnClose"));
    // Two repeated cards at four fragments each; the first card gave the worker and no fragments.
    EXPECT_EQ(GetData<DataPlayer>()->GetItem(3001), 8);
}

TEST_F(HireJourney, PaidDrawsCountDownToTheGuaranteedCardAndTheCountsSurviveARestart) {
    GetData<DataPlayer>()->AddDiamond(1000, "测试");
    OpenHire();
    const auto drawWith = [this](const char* button) {
        player.Tap(Format("UIHire/{0}", button));
        // Comparing with a std::string compares the characters; two plain pointers would compare
        // addresses. A video draw needs the longer wait because its cards come after the video.
        player.Wait(button == std::string("BtnADHire") ? 4 : 0.3);  // The stand-in's video card.
        WatchCards();
        player.Tap("UIHireResult/BtnClose");
        player.Wait(0.4);
    };
    // A video draw counts towards the guarantee just like a paid one, so it takes the remaining
    // count from 10 to 9. The eight diamond draws after it lead to 1.
    drawWith("BtnADHire");
    EXPECT_EQ(player.TextOf("UIHire/TxtRemainCount"), "9");
    for (int draw = 0; draw < 8; ++draw) drawWith("BtnCostHire");
    EXPECT_EQ(player.TextOf("UIHire/TxtRemainCount"), "1") << "the next paid draw is the guaranteed one";
    // Eight draws at 30 diamonds cost 240 and leave 760; the video draw cost none.
    EXPECT_EQ(GetData<DataPlayer>()->Diamond, 1000 - 8 * 30);
    // Listening starts just before the tenth draw, so exactly one result is heard and it is the
    // guaranteed one.
    const Heard<DataHire::LotteryResultEvent> draws;
    drawWith("BtnCostHire");
    EXPECT_EQ(player.TextOf("UIHire/TxtRemainCount"), "10");
    ASSERT_EQ(draws.Count(), 1);
    EXPECT_GT(draws.Last().Results.back().cfgLotteryTable->FloorsWeights, 0) << "its last card is a guaranteed one";

    player.Restart(TimeSpan::FromMinutes(1));
    AwaitHome(player);
    // The total of ten is kept, not set back to zero. The window shows 10 again because a new
    // period starts after each full one.
    EXPECT_EQ(GetData<DataHire>()->TotalADAndDiamondLotteryCount, 10);
    OpenHire();
    EXPECT_EQ(player.TextOf("UIHire/TxtRemainCount"), "10");
    EXPECT_EQ(player.TextOf("UIHire/TxtADRemain").substr(0, 3), "00:") << "the video draw is still cooling down";
}

TEST_F(HireJourney, WithoutAGuaranteedDrawTheRemainingCountIsEmpty) {
    // Set before the window opens, so that it is first drawn with the guarantee switched off.
    SetConstants("FloorsLotteryNum,0");
    OpenHire();
    EXPECT_EQ(player.Find("UIHire/TxtRemainCount")->Get<Text>()->GetText(), "");
    EXPECT_EQ(player.TextOf("UIHire/TxtFreeRemain"), "今日剩余3/3");
}

TEST(HireCountsTest, TheRemainingCountCountsDownToTheGuaranteedDraw) {
    struct Case {
        int paid, floors;
        const char* text;
    };
    // The count is the period less the remainder of the paid draws: 13 of 10 leaves 3, so 7
    // remain. At 10 of 10 it starts over at 10 and never shows 0. A period of zero or less gives
    // an empty text.
    for (const Case& c : {Case{0, 10, "10"}, Case{9, 10, "1"}, Case{10, 10, "10"}, Case{13, 10, "7"}, Case{5, 0, ""},
                          Case{5, -3, ""}}) {
        EXPECT_EQ(UIHire::RemainCountText(c.paid, c.floors), c.text) << c.paid << " of " << c.floors;
    }
}

}  // namespace
}  // namespace tide

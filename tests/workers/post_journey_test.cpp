/*
 * Plays the posting of workers in the hall: from a worker's detail to its post, through the list
 * to the block, and on to the figure that stands or walks there. Arrange must come before
 * PostFromList, since it centres the hall on the post whose button the latter taps. The tests
 * check the manager's record, the block's panel and the figure separately, and wait for the figure
 * because it may appear later than the record. FigureAt looks it up afresh on each call, so no
 * test relies on a figure from before a change or a restart.
 */
#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas_space.h"
#include "engine/scene/rect.h"
#include "hall/data_exhibition_hall.h"
#include "hall/page/ui_hall_page.h"
#include "hall/ui_exhibition_hall.h"
#include "hall/walkers/ui_worker_npc.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "ui/ui_tools.h"
#include "workers/data_worker.h"
#include "workers/detail/ui_worker_detail.h"
#include "workers/worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

constexpr int kAluo = 1001;
constexpr int kQiaogu = 1007;
constexpr int kTiezhu = 1015;
constexpr int kFirstBlock = 1001;
constexpr int kWangshen = 1017;

// The hall data is written after the level save so that it stands. It unlocks block 1001, the
// stall on which the peddler is posted.
std::function<void()> HallWithFirstBlock() {
    return [] {
        SaveAtLevel(3006)();
        Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                               R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1}})");
    };
}

// Gives null while the hall or its page is not there yet, as well as when nobody stands at the
// block. It can therefore be polled from the moment a post is given or the game restarts.
Ref<UIWorkerNPC> FigureAt(int blockID) {
    const Ref<UIExhibitionHall> hall = UITools::GetWindow<UIExhibitionHall>();
    if (!hall || !hall->Page()) return nullptr;
    for (const Ref<UIWorkerNPC>& view : hall->Page()->Workers()) {
        if (view && view->BlockID() == blockID) return view;
    }
    return nullptr;
}

struct PostJourney : testing::Test {
    // The workers are added once the hall is open and are not posted, so each test decides who
    // works where.
    PostJourney() : player(PlayerOptions{.prepareSave = HallWithFirstBlock()}) {
        AwaitHall(player);
        player.Wait(1);
        GetData<DataWorker>()->ObtainWork(kQiaogu);
        GetData<DataWorker>()->ObtainWork(kTiezhu);
    }

    /// From the worker's detail, as the player gets there, to the hall centred on its post.
    void Arrange(int workerId) {
        UIWorkerDetail::Open(workerId);
        player.WaitFor("UIWorkerDetail/BtnArrange");
        player.Wait(0.4);
        player.Tap("UIWorkerDetail/BtnArrange");
        player.Wait(0.8);
    }
    // Takes the first worker in the list, which relies on a suitable free worker being listed
    // before any busy one.
    void PostFromList(int blockID) {
        player.Tap(Format("Block_{0}/SendButton", blockID));
        player.WaitFor("UISendWorkerList/CellSendWorker 0");
        player.Wait(0.4);
        player.Tap("UISendWorkerList/CellSendWorker 0/CellSend");
        player.Wait(1);
    }

    Player player;
};

TEST_F(PostJourney, APeddlerIsPostedOnTheFirstBlockStandsThereAndIsTakenOff) {
    Arrange(kQiaogu);
    EXPECT_FALSE(player.IsShown("UIWorkerDetail"));
    // The detail closed by itself and the hall now shows the panel of the first block, still
    // without a worker.
    ASSERT_TRUE(player.IsShown("Block_1001/UISend"));
    EXPECT_EQ(player.TextOf("Block_1001/SendCaption"), "安排");
    PostFromList(kFirstBlock);

    EXPECT_EQ(WorkerManager::Instance()->GetWorkerByBlockID(kFirstBlock)->WorkerID, kQiaogu);
    EXPECT_FALSE(player.IsShown("UISendWorkerList"));
    // The record is in place at once, but the figure is created by the hall, so it has to be
    // waited for.
    player.WaitUntil([] { return bool(FigureAt(kFirstBlock)); }, "the peddler's figure");
    // A peddler stands at its block, where it was put.
    const Vec3 standing = FigureAt(kFirstBlock)->GetNode().Position();
    player.Wait(2);
    EXPECT_TRUE(FigureAt(kFirstBlock)->GetNode().IsActiveInTree());
    EXPECT_FLOAT_EQ(FigureAt(kFirstBlock)->NormalizedT(), UIWorkerNPC::kPeddlerStart);
    EXPECT_EQ(FigureAt(kFirstBlock)->GetNode().Position(), standing);
    EXPECT_EQ(player.TextOf("Block_1001/SendName"), "巧姑");
    // The same button now offers to take the worker off, where it offered to post one before. The
    // tap below therefore needs no list and frees both the block and the worker.
    EXPECT_EQ(player.TextOf("Block_1001/SendCaption"), "换下");
    EXPECT_EQ(player.TextOf("Block_1001/SendLevel"), "1级");

    player.Tap("Block_1001/SendButton");
    player.Wait(0.3);
    EXPECT_FALSE(WorkerManager::Instance()->GetWorkerByBlockID(kFirstBlock));
    EXPECT_FALSE(GetData<DataWorker>()->GetWorker(kQiaogu)->IsBusy());
    EXPECT_EQ(player.TextOf("Block_1001/SendCaption"), "安排");
}

TEST_F(PostJourney, TheFocusedRowsCardAndSendButtonStayClearOfTheHomesSideButtons) {
    Arrange(kQiaogu);
    ASSERT_TRUE(player.IsShown("Block_1001/UISend"));
    // Two boxes overlap only if they do so on both axes. The comparisons are strict, so boxes that
    // merely share an edge count as clear of each other.
    const auto overlaps = [](const Box2& a, const Box2& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    const Box2 card = ScreenBox(player.Find("Block_1001/UISend")->GetRect());
    const Box2 send = ScreenBox(player.Find("Block_1001/BtnSend")->GetRect());
    const Box2 screen{Vec2(0), Vec2(Display::Size())};
    // Only the left and right borders are checked; the height depends on where the focused row
    // lies.
    for (const Box2& box : {card, send}) {
        EXPECT_GE(box.min.x, screen.min.x);
        EXPECT_LE(box.max.x, screen.max.x);
    }
    int sideButtons = 0;
    for (const char* column : {"UIHome/LeftColumn", "UIHome/RightColumn"}) {
        for (const Ref<Node>& button : player.Find(column)->Children()) {
            // Hidden buttons take no room on the screen and are left out of both the check and the
            // count.
            if (!button->IsActiveInTree()) continue;
            ++sideButtons;
            const Box2 box = ScreenBox(button->GetRect());
            EXPECT_FALSE(overlaps(box, card)) << button->Name();
            EXPECT_FALSE(overlaps(box, send)) << button->Name();
        }
    }
    // Makes sure the loop has really compared something: with empty columns the checks above would
    // pass without looking at a single button.
    EXPECT_GT(sideButtons, 6);
}

TEST_F(PostJourney, AGuardGoesToTheGateAndPostsSurviveARestart) {
    Arrange(kQiaogu);
    PostFromList(kFirstBlock);
    // The detail of a guard leads to the gate and not to a stall. Its panel is named after block
    // -1001, the same block as WorkerBlock::kSecurityGuard below.
    Arrange(kTiezhu);
    ASSERT_TRUE(player.IsShown("Block_-1001/UISend"));
    EXPECT_EQ(player.TextOf("Block_-1001/SendNoWorker"), "安排保安守住集市大门");
    PostFromList(WorkerBlock::kSecurityGuard);
    EXPECT_TRUE(WorkerManager::Instance()->HasAnyPolice());

    // After this the posts can come only from the save. Both the records and the figures are
    // checked, since the hall has to build its figures again from those records.
    player.Restart();
    AwaitHall(player);
    player.Wait(1);
    EXPECT_EQ(WorkerManager::Instance()->GetWorkerByBlockID(kFirstBlock)->WorkerID, kQiaogu);
    EXPECT_EQ(WorkerManager::Instance()->GetWorkerByBlockID(WorkerBlock::kSecurityGuard)->WorkerID, kTiezhu);
    player.WaitUntil([] { return FigureAt(kFirstBlock) && FigureAt(WorkerBlock::kSecurityGuard); }, "both figures");
}

TEST_F(PostJourney, ABusyWorkerIsListedLastAndRefused) {
    // On a gathering run in chapter 1.
    WorkerManager::Instance()->SendWorkerToBlock(WorkerBlock::kGatherBase + 1, kQiaogu, true);
    // A second, free peddler is needed to reach the block, because the first one is away
    // gathering.
    GetData<DataWorker>()->ObtainWork(kAluo);
    Arrange(kAluo);
    player.Tap("Block_1001/SendButton");
    // Waiting for the second cell makes sure both workers are listed. The free one comes first
    // although it was obtained later.
    player.WaitFor("UISendWorkerList/CellSendWorker 1");
    player.Wait(0.4);
    EXPECT_EQ(player.TextOf("UISendWorkerList/CellSendWorker 0/CellName"), "阿螺");
    EXPECT_EQ(player.TextOf("UISendWorkerList/CellSendWorker 1/CellStatus"), "赶山中");
    player.Tap("UISendWorkerList/CellSendWorker 1/CellSend");
    player.Wait(0.2);
    EXPECT_TRUE(player.Sees("该员工已经在忙了，拒绝996!"));
    // The refusal leaves the block empty; the message alone would not show that nobody was posted.
    EXPECT_FALSE(WorkerManager::Instance()->GetWorkerByBlockID(kFirstBlock));
}

TEST(StaffJourney, APostedCleanerWalksItsPathAndCollectsAStallsPile) {
    // The save differs from the fixture's in one point: stall 2 holds a pile of 40 coins. This
    // test therefore starts its own player.
    const auto prepare = [] {
        SaveAtLevel(3006)();
        Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                               R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1},)"
                               R"("stallCoins":{"2":40},"stallCoinCount":{"2":1}})");
    };
    Player player({.prepareSave = prepare});
    AwaitHall(player);
    const Ref<DataPlayer> me = GetData<DataPlayer>();
    // Read before the cleaner is posted, so the gain can be compared exactly with the 40 coins of
    // the pile.
    const std::int64_t coins = me->Coins;
    GetData<DataWorker>()->ObtainWork(kWangshen);
    WorkerManager::Instance()->SendWorkerToBlock(WorkerBlock::kCleaner, kWangshen, true);
    player.WaitUntil([] { return bool(FigureAt(WorkerBlock::kCleaner)); }, "the cleaner's figure");
    const Vec3 start = FigureAt(WorkerBlock::kCleaner)->GetNode().Position();
    // Collecting takes place in the course of the walk, so the wait is given a generous limit of
    // 120. An empty stall alone would not prove that the coins were paid, which is why the
    // player's coins are checked next.
    player.WaitUntil([] { return GetData<DataExhibitionHall>()->GetStallCoin(2) == 0; }, "the pile collected", 120);
    EXPECT_EQ(me->Coins, coins + 40);
    EXPECT_NE(FigureAt(WorkerBlock::kCleaner)->GetNode().Position(), start);
}

TEST_F(PostJourney, TappingAFigureOpensItsPanelAndTheFloorClosesIt) {
    GetData<DataWorker>()->ObtainWork(kWangshen);
    WorkerManager::Instance()->SendWorkerToBlock(WorkerBlock::kCleaner, kWangshen, true);
    player.WaitUntil([] { return bool(FigureAt(WorkerBlock::kCleaner)); }, "the cleaner's figure");
    // Brings the post into view, so that the floor and the figure can be tapped at known places.
    UITools::GetWindow<UIExhibitionHall>()->FocusBlock(WorkerBlock::kCleaner);
    player.Wait(0.5);
    player.Tap(Vec2(Display::Size()) * Vec2(0.5f, 0.25f));  // The bare floor below the post.
    // The panel has to be closed at this point; otherwise finding it open after the next tap would
    // say nothing about the figure.
    EXPECT_FALSE(player.IsShown("Block_-1002/UISend"));

    // The tap goes to a node inside the figure itself, so it follows the cleaner wherever the walk
    // has led.
    player.Tap(Ref<Node>(FigureAt(WorkerBlock::kCleaner)->GetNode().FindChild("BtnReplace")));
    EXPECT_TRUE(player.IsShown("Block_-1002/UISend"));
    EXPECT_EQ(player.TextOf("Block_-1002/SendName"), "王婶");
    player.Tap("Block_-1002/SendButton");
    player.Wait(0.3);
    EXPECT_FALSE(WorkerManager::Instance()->GetWorkerByBlockID(WorkerBlock::kCleaner)) << "taken off";
    const Ref<UIWorkerNPC> left = FigureAt(WorkerBlock::kCleaner);
    // Both ways of disappearing are accepted: the figure may be removed altogether or stay in the
    // hall switched off.
    EXPECT_TRUE(!left || !left->GetNode().IsActiveInTree()) << "and its figure is gone";
    // The panel of a post without a worker must close in the same way as that of a manned one.
    player.Tap(Vec2(Display::Size()) * Vec2(0.5f, 0.25f));
    EXPECT_FALSE(player.IsShown("Block_-1002/UISend"));
}

}  // namespace
}  // namespace tide

/*
 * Plays gathering through the real windows: a save is prepared, the player taps from the home
 * strip to a worker and a chapter, and the tests compare what the windows show with the stored
 * run, worker and warehouse. GatherJourney gives its tests one peddler and a StartRun helper that
 * must begin at the home strip, so a gathering window left open has to be closed before it is
 * called again. The tests read the run in slot 0, which the windows show under names ending in 1.
 * The remaining tests cover the guide that leads to the strip and the text of the extra offer.
 */
#include <gmock/gmock.h>

#include "data/config/object_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "support/rules.h"
#include "support/tables.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/unlocks/function_unlock_manager.h"
#include "workers/data_worker.h"
#include "workers/gather/data_auto_gather.h"
#include "workers/gather/ui_auto_gather_ad_award.h"
#include "workers/worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

constexpr int kQiaogu = 1007;

// The hall data is written after the level save, so it has the last word on its key. It unlocks
// block 1001, the stall that a test posts the peddler on before sending it gathering.
std::function<void()> AtThirdChapter() {
    return [] {
        SaveAtLevel(3006)();
        Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                               R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1}})");
    };
}

// Adds up the counts of all goods whatever their kind, so it can be compared with the single
// number the window shows for a finished run.
int StoredGoods() {
    int total = 0;
    for (const auto& [group, count] : GetData<DataFishMarket>()->GetStoreItems()) total += count;
    return total;
}

struct GatherJourney : testing::Test {
    GatherJourney() : player(PlayerOptions{.prepareSave = AtThirdChapter()}) {
        AwaitHome(player);
        GetData<DataWorker>()->ObtainWork(kQiaogu);
    }

    /// From the home strip through both pickers; the worker is the first in the list.
    void StartRun(int chapterCell) {
        player.Tap("UIAutoGatherBottom/Queue");
        player.WaitFor("UIAutoGather/Select1");
        player.Wait(0.5);
        player.Tap("UIAutoGather/Select1");
        player.WaitFor("UIAutoGatherWorkerList/CellSendWorker 0");
        player.Wait(0.5);
        player.Tap("UIAutoGatherWorkerList/CellSendWorker 0/GSend");
        // A confirmation may come up between the two pickers. It is accepted when it does and
        // passed over otherwise, so one helper serves runs with and without it.
        if (player.CanTap("BtnDlgOK")) player.Tap("BtnDlgOK");
        player.WaitFor(Format("UIAutoGatherSelect/Cell {0}", chapterCell));
        player.Wait(0.5);
        player.Tap(Format("UIAutoGatherSelect/Cell {0}/CGo", chapterCell));
        player.Wait(0.5);
    }

    Player player;
};

TEST_F(GatherJourney, APeddlerLeavesItsStallGathersAndTheGoodsComeIn) {
    WorkerManager::Instance()->SendWorkerToBlock(1001, kQiaogu, true);
    StartRun(0);
    // This pointer leads into the live data, so it is used only up to the restart; afterwards the
    // run is looked up again.
    const AutoGatherTask* run = GetData<DataAutoGather>()->GetAutoGatherTaskByIndex(0);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->ChapterId, 1);
    EXPECT_EQ(GetData<DataWorker>()->GetWorker(kQiaogu)->GetSendType(), SendType::Gather);
    EXPECT_FALSE(WorkerManager::Instance()->GetWorkerByBlockID(1001)) << "the stall is left";
    EXPECT_TRUE(player.IsShown("UIAutoGather/Running1"));
    const std::string before = player.TextOf("UIAutoGather/Time1");
    // Longer than two seconds, so a clock shown in whole seconds must have changed at least once.
    player.Wait(2.2);
    EXPECT_NE(player.TextOf("UIAutoGather/Time1"), before) << "the run counts down";

    // Away past the end of the run.
    player.Restart(TimeSpan::FromHours(2));
    AwaitHome(player);
    player.Wait(1.2);
    // Two hours away may bring up the offline income window, which would cover the strip. It is
    // dismissed only if it can be tapped.
    if (player.CanTap("OfflineIncomeButton")) player.TapWhenReady("OfflineIncomeButton");
    player.Wait(0.5);
    // The weekend event pops up once the offline income is taken.
    if (player.CanTap("UIUniversalActivity/btnClose")) player.TapWhenReady("UIUniversalActivity/btnClose");
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("UIAutoGatherBottom/TextProcess1"), "已完成");
    player.Tap("UIAutoGatherBottom/Queue");
    player.WaitFor("UIAutoGather/Collect1");
    player.Wait(1.2);
    EXPECT_EQ(player.TextOf("UIAutoGather/Time1"), "已完成");
    EXPECT_FALSE(player.IsShown("UIAutoGather/Video1"));
    // Both numbers are read before collecting, because the tap empties the slot and adds to the
    // warehouse.
    const int goods = StoredGoods();
    const int shown = std::stoi(player.TextOf("UIAutoGather/Count1"));
    EXPECT_GT(shown, 0);
    // The bindings refer to an entry of the run itself, and collecting removes the run. The text
    // of the card is therefore put together before the tap.
    const auto& [objectId, count] = *GetData<DataAutoGather>()->GetAutoGatherTaskByIndex(0)->Awards.begin();
    const std::string card = Format("{0}X{1}", CfgObject::Get(objectId).Name, count);
    player.Tap("UIAutoGather/Collect1");
    // The card is looked for while it is still in flight; the further 0.2 seconds below let the
    // goods arrive before they are counted.
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees(card)) << "the finds fly to the warehouse";
    player.Wait(0.2);
    EXPECT_EQ(StoredGoods(), goods + shown);
    EXPECT_FALSE(GetData<DataAutoGather>()->GetAutoGatherTaskByIndex(0));
    EXPECT_FALSE(GetData<DataWorker>()->GetWorker(kQiaogu)->IsBusy());
    EXPECT_TRUE(player.IsShown("UIAutoGather/Free1"));
}

// The save stands at level 3006, inside the third chapter. Cell 1, the second chapter, therefore
// offers its go button, while cell 2, the third, shows the lock instead.
TEST_F(GatherJourney, OnlyCompletedChaptersNotForagedCanBeChosen) {
    player.Tap("UIAutoGatherBottom/Queue");
    player.WaitFor("UIAutoGather/Select1");
    player.Wait(0.4);
    player.Tap("UIAutoGather/Select1");
    player.WaitFor("UIAutoGatherWorkerList/CellSendWorker 0");
    player.Wait(0.4);
    player.Tap("UIAutoGatherWorkerList/CellSendWorker 0/GSend");
    player.WaitFor("UIAutoGatherSelect/Cell 2");
    player.Wait(0.4);
    EXPECT_TRUE(player.IsShown("UIAutoGatherSelect/Cell 1/CGo"));
    EXPECT_FALSE(player.IsShown("UIAutoGatherSelect/Cell 2/CGo")) << "the current chapter is not done";
    EXPECT_TRUE(player.IsShown("UIAutoGatherSelect/Cell 2/CLocked"));
}

TEST_F(GatherJourney, VideosSkipAndFinishARunAndThenTheSlotCoolsDown) {
    // Energy for a run of 15 minutes: one video skips 10, the next finishes it.
    const Ref<Worker> qiaogu = GetData<DataWorker>()->GetWorker(kQiaogu);
    // Adding the difference brings the energy to 30 whatever the worker started with. At 30
    // seconds for each point that makes 900 seconds, the 15 minutes named above.
    GetData<DataWorker>()->AddWorkerEnergy(kQiaogu, 30 - ToInt(qiaogu->Energy));
    StartRun(1);
    const Ref<DataAutoGather> runs = GetData<DataAutoGather>();
    player.Tap("UIAutoGather/Video1");
    player.Wait(4);  // The stand-in's video card.
    ASSERT_TRUE(runs->GetAutoGatherTaskByIndex(0));
    // The first video takes 10 of the 15 minutes, so the run must still exist with its reduction
    // recorded. The 5 minutes left are less than one skip, which is why the second video ends it.
    EXPECT_GT(runs->GetAutoGatherTaskByIndex(0)->ReduceTimeByAd, 0) << "the first video skips part of the run";
    player.Tap("UIAutoGather/Video1");
    player.Wait(4);
    EXPECT_FALSE(runs->GetAutoGatherTaskByIndex(0)) << "the second finishes it";
    EXPECT_FALSE(GetData<DataWorker>()->GetWorker(kQiaogu)->IsBusy());
    // StartRun taps the home strip first, so the gathering window has to be closed before the next
    // run.
    player.Tap("UIAutoGather/btnClose");
    player.Wait(0.4);

    StartRun(1);
    // This is a new run in the same slot, yet its video is refused: the wait belongs to the slot
    // and outlives the run that was finished. The message gives hours and minutes, hence 29
    // minutes once some seconds have passed.
    player.Tap("UIAutoGather/Video1");
    player.Wait(0.2);
    EXPECT_TRUE(player.Sees("功能冷却中，需等待00时29分"));
}

TEST_F(GatherJourney, TheExtraItemIsTakenByVideoOrDeclined) {
    const int stored = GetData<DataFishMarket>()->GetStoreItemNum(1008014);
    // Opens the offer directly with a fixed item, since in play it depends on a randomly chosen
    // moment of the run.
    UIAutoGatherAdAward::Open({.itemId = 1008014, .itemNum = 3, .chapterId = 1, .awardCount = 4, .workId = kQiaogu});
    player.WaitFor("UIAutoGatherAdAward/SecondBtn");
    player.Wait(0.5);
    player.Tap("UIAutoGatherAdAward/SecondBtn");
    player.Wait(4);  // The stand-in's video card.
    EXPECT_FALSE(player.IsShown("UIAutoGatherAdAward"));
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreItemNum(1008014), stored + 3);

    UIAutoGatherAdAward::Open({.itemId = 1008014, .itemNum = 3, .chapterId = 1, .awardCount = 4, .workId = kQiaogu});
    player.WaitFor("UIAutoGatherAdAward/FirstBtn");
    player.Wait(0.5);
    player.Tap("UIAutoGatherAdAward/FirstBtn");
    player.Wait(0.3);
    EXPECT_FALSE(player.IsShown("UIAutoGatherAdAward"));
    // Still the amount from before the first offer plus 3: the video paid out once, and declining
    // the second offer adds nothing.
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreItemNum(1008014), stored + 3);
}

// Once gathering is open, the home points at its strip, and the guide's tap opens the gathering window.
TEST(GatherGuide, TheHomeLeadsToTheStripOnceGatheringIsOpen) {
    Player player(PlayerOptions{.prepareSave = [] {
        AtThirdChapter()();
        // Set after the rest of the save so that nothing prepared before it can overwrite the
        // guide's state.
        Preferences::SetInt(NameOf(NewbieGuideType::AutoGather), 0);
    }});
    // The guide follows its own feature's announcement, and the features announced after it wait for the guide.
    AwaitHome(player);
    EXPECT_TRUE(FunctionUnlockManager::Instance()->IsAnnouncing());
    // Following the step makes the tap that the guide asks for, so the gathering window is
    // expected next without any further tap.
    EXPECT_EQ(FollowGuideStep(player), 12201);
    player.WaitFor("UIAutoGather/Select1");
    EXPECT_TRUE(NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::AutoGather));
    player.WaitFor("UIFunctionUnlock");
}

TEST(GatherOfferTest, TheOfferNamesTheTotalPriceOfTheExtraItem) {
    // One row is enough: a price of 12 and an amount of 3 must appear in the text as 36, the price
    // of the lot and not of one piece.
    StartRules([] { SetRows<CfgObject>("Id,Name,Price\n7,松茸,12"); });
    EXPECT_EQ(UIAutoGatherAdAward::OfferText({.itemId = 7, .itemNum = 3}),
              "赶山人幸运的找到了【总价36】的【松茸】*3，他问你要不要一起收下");
}

}  // namespace
}  // namespace tide

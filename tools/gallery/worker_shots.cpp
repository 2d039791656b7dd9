/*
 * Pictures the staff windows: hiring, the worker list and details, posting to a market block,
 * gathering, and the guide through the first hire. Scenes wait for the home screen, give the
 * running game its workers and items through Staff or Gathering, and then tap or open their way to
 * the window. Many build on one another, so a change to WorkerList, WorkerDetail, ArrangeInHall or
 * AutoGatherWorkers also changes the scenes that start from it. The guide shots differ in that
 * their save is stripped of the guide's marks and the steps are really followed.
 */
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "gallery/shot.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "support/guide.h"
#include "ui/guide/newbie_guide_type.h"
#include "ui/ui_tools.h"
#include "workers/data_worker.h"
#include "workers/detail/ui_worker_detail.h"
#include "workers/gather/auto_gather_manager.h"
#include "workers/gather/ui_auto_gather_ad_award.h"
#include "workers/hire/ui_hire_result.h"
#include "workers/send/ui_send_worker_list.h"
#include "workers/worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

void Hire(Player& player) {
    AwaitHome(player);
    player.Tap("UIHome/BtnRecuritment");
    player.Wait(0.6);
}

void HireCards(Player& player) {
    Hire(player);
    player.Tap("UIHire/BtnFreeHire");
    // Past any worker's presentation, to the three cards.
    for (int i = 0; i < 4; ++i) {
        player.Wait(0.6);
        if (player.CanTap("UIWorkerAward/BtnClose")) player.Tap("UIWorkerAward/BtnClose");
    }
    player.Wait(0.6);
}

void WorkerAward(Player& player) {
    AwaitHome(player);
    UIWorkerAward::Open(1012, true);
    player.Wait(0.8);
}

void WorkerAwardAgain(Player& player) {
    AwaitHome(player);
    // The second argument is what sets this picture apart from WorkerAward, which passes true.
    UIWorkerAward::Open(1016, false);
    player.Wait(0.8);
}

// Gives the running game five workers and some items. Worker 1004 is left out on purpose for
// WorkerDetailNotOwned, so adding it here would change that picture. Call it after AwaitHome,
// since it works on live data and not on the save.
void Staff() {
    const Ref<DataWorker> workers = GetData<DataWorker>();
    for (const int id : {1001, 1007, 1012, 1015, 1017}) workers->ObtainWork(id);
    // Worker 1007 gets the experience after being obtained, and is the one most of the later
    // scenes show or send out.
    workers->AddWorkerExp(1007, 90);
    const Ref<DataPlayer> me = GetData<DataPlayer>();
    me->AddItem(3004, 10);
    me->AddItem(3002, 6);
    me->AddItem(2001, 12);
    me->AddItem(2002, 3);
}

void WorkerList(Player& player) {
    AwaitHome(player);
    Staff();
    player.Tap("UIHome/BtnWorker");
    player.Wait(0.6);
}

void WorkerListLogistics(Player& player) {
    WorkerList(player);
    player.Tap("UIWorkerList/BtnLogistics");
    player.Wait(0.3);
}

void WorkerDetail(Player& player) {
    AwaitHome(player);
    Staff();
    // The list is what the window can page through, and 1 is the place of 1007 in it, counted from
    // zero: 1004 is at 0 and 1012 at 2. Keep the two in step.
    UIWorkerDetail::Open(1007, {1004, 1007, 1012}, 1);
    player.Wait(0.8);
}

void WorkerDetailSkill(Player& player) {
    WorkerDetail(player);
    player.Tap("UIWorkerDetail/BtnSkill");
    player.Wait(0.3);
}

void WorkerDetailNotOwned(Player& player) {
    AwaitHome(player);
    Staff();
    UIWorkerDetail::Open(1004);
    player.Wait(0.8);
}

void WorkerDetailGuard(Player& player) {
    AwaitHome(player);
    Staff();
    UIWorkerDetail::Open(1015);
    player.Wait(0.8);
}

// Returns the preparing function without running it, so the shots below call this with
// parentheses, while BeforeTheFirstHire is passed by name. The hall record is written after
// SaveAtLevel so that it is the one that stands.
std::function<void()> HallWithFirstBlock() {
    return [] {
        SaveAtLevel(3006)();
        Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                               R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1}})");
    };
}

void ArrangeInHall(Player& player) {
    AwaitHome(player);
    player.Wait(1);
    Staff();
    UIWorkerDetail::Open(1007);
    player.Wait(0.6);
    player.Tap("UIWorkerDetail/BtnArrange");
    player.Wait(1);
}

void SendList(Player& player) {
    ArrangeInHall(player);
    // 1001 is the market block here, the one HallWithFirstBlock unlocks, although Staff also has a
    // worker with that number.
    UITools::OpenWindow<UISendWorkerList>(1001);
    player.Wait(0.6);
}

void Posted(Player& player) {
    ArrangeInHall(player);
    WorkerManager::Instance()->SendWorkerToBlock(1001, 1007, true);
    player.Wait(1.5);
}

// Sends worker 1007 to a gathering block and then starts the gathering with the same worker. Staff
// has to come first, because it is what makes 1007 available.
void Gathering() {
    Staff();
    WorkerManager::Instance()->SendWorkerToBlock(WorkerBlock::kGatherBase + 1, 1007, false);
    AutoGatherManager::Instance()->StartAutoGather(1, 0, 1007);
}

void AutoGather(Player& player) {
    AwaitHome(player);
    Gathering();
    player.Wait(2);
    player.Tap("UIAutoGatherBottom/Queue");
    player.Wait(0.8);
}

void AutoGatherGoods(Player& player) {
    AwaitHome(player);
    Gathering();
    // The clock is moved only once gathering has begun, so the 40 minutes count towards it. The
    // two seconds after that give the game time to take in the jump before the queue is opened.
    player.MoveClock(TimeSpan::FromMinutes(40));
    player.Wait(2);
    player.Tap("UIAutoGatherBottom/Queue");
    player.Wait(0.8);
    player.Tap("UIAutoGather/ShowGoods1");
    player.Wait(0.5);
}

void AutoGatherWorkers(Player& player) {
    AwaitHome(player);
    Gathering();
    // Takes 60 energy from worker 1001 before the list opens, so that the list is built with one
    // tired worker in it.
    GetData<DataWorker>()->AddWorkerEnergy(1001, -60);
    player.Tap("UIAutoGatherBottom/Queue");
    player.Wait(0.8);
    player.Tap("UIAutoGather/Select2");
    player.Wait(0.8);
}

void AutoGatherChapters(Player& player) {
    AutoGatherWorkers(player);
    player.Tap("UIAutoGatherWorkerList/CellSendWorker 1/GSend");
    player.Wait(0.8);
}

void AutoGatherOffer(Player& player) {
    AwaitHome(player);
    // The offer is filled in by hand, so this scene needs neither Staff nor Gathering.
    UIAutoGatherAdAward::Open({.itemId = 1008014, .itemNum = 3, .chapterId = 1, .awardCount = 4, .workId = 1007});
    player.Wait(0.8);
}

void GatherStrip(Player& player) {
    AwaitHome(player);
    Gathering();
    player.Wait(2);
}

/// The staff's guide before the first hire, so that its steps can be shown one by one.
void BeforeTheFirstHire() {
    SaveAtLevel(3006)();
    // The three guide marks are removed after SaveAtLevel, so that nothing it writes can bring
    // them back. The hall record below opens a block where the guide can have the new worker
    // placed.
    for (const NewbieGuideType type :
         {NewbieGuideType::Hire, NewbieGuideType::ManagerWorker, NewbieGuideType::SuccessPlaceWorker}) {
        Preferences::Remove(NameOf(type));
    }
    Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                           R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1}})");
}

/// The staff's guide at the step that comes after the given one.
template <int kDone>
void StaffGuide(Player& player) {
    AwaitHome(player);
    // Follows one guide step a round until AwaitGuideStep reports kDone, and leaves that report
    // unanswered so the picture catches the guide there. kDone has to be a step the guide reports,
    // since nothing else ends the loop. As a template argument it lets each instance be handed to
    // GALLERY_SHOT as a plain scene function.
    while (AwaitGuideStep(player) != kDone) {
        // Following 12002 brings up the award and then the hire result. Both are closed here, the
        // award first, with 1.2 seconds between them, before the next guide step is awaited.
        if (FollowGuideStep(player) == 12002) {
            player.WaitFor("UIWorkerAward/BtnClose");
            player.Wait(0.5);
            player.Tap("UIWorkerAward/BtnClose");
            player.Wait(1.2);
            player.Tap("UIHireResult/BtnClose");
        }
    }
    player.Wait(0.6);
}

}  // namespace

GALLERY_SHOT("UIAutoGatherBottom", GatherStrip, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIAutoGather", AutoGather, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIAutoGather_goods", AutoGatherGoods, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIAutoGatherWorkerList", AutoGatherWorkers, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIAutoGatherSelect", AutoGatherChapters, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIAutoGatherAdAward", AutoGatherOffer, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("hall_arrange", ArrangeInHall, {.prepareSave = HallWithFirstBlock()});
GALLERY_SHOT("UISendWorkerList", SendList, {.prepareSave = HallWithFirstBlock()});
GALLERY_SHOT("hall_posted", Posted, {.prepareSave = HallWithFirstBlock()});
GALLERY_SHOT("UIWorkerList", WorkerList, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIWorkerList_logistics", WorkerListLogistics, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIWorkerDetail", WorkerDetail, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIWorkerDetail_skill", WorkerDetailSkill, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIWorkerDetail_not_owned", WorkerDetailNotOwned, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIWorkerDetail_guard", WorkerDetailGuard, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIHire", Hire, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIHireResult", HireCards, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIHire_guide", StaffGuide<12002>, {.prepareSave = BeforeTheFirstHire});
GALLERY_SHOT("UIWorkerDetail_guide", StaffGuide<12103>, {.prepareSave = BeforeTheFirstHire});
GALLERY_SHOT("UIWorkerDetail_guide_train", StaffGuide<12104>, {.prepareSave = BeforeTheFirstHire});
GALLERY_SHOT("UIWorkerAward", WorkerAward, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UIWorkerAward_again", WorkerAwardAgain, {.prepareSave = SaveAtLevel(3006)});

}  // namespace tide
